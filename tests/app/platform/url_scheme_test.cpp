/*
 * Checks two ways of registering a program as the handler of hx URLs: as registry values, and as a
 * desktop entry with a default in a MIME association list. The registry tests run against an
 * in-memory hive, the file tests in a temporary folder, so neither touches the user's own
 * settings. Both groups follow one path: a first call writes, a repeat for the same program
 * reports alreadyCurrent, and another program path writes again. The table at the end checks the
 * list editing as text in, text out.
 */
#include "app/platform/url_scheme.h"
#include "support/temp_folder.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::platform {
namespace {

// A registry hive in memory: keys to named string values; writes are counted.
class FakeHive final : public RegistryHive {
public:
    // Maps a key path and value name to the data. The empty name stands for the key's default
    // value, as in the registry.
    std::map<std::pair<std::string, std::string>, std::string> values;
    int writes = 0;
    // When set, a write of "URL Protocol" is counted but not stored, so reading it back gives
    // nothing.
    bool dropProtocolValue = false;

    std::optional<std::string> readString(std::string_view key, std::string_view name) override {
        const auto found = values.find({std::string(key), std::string(name)});
        // An absent value must differ from a stored empty string, because "URL Protocol" is
        // registered with empty data.
        if (found == values.end()) {
            return std::nullopt;
        }
        return found->second;
    }
    void writeString(std::string_view key, std::string_view name, std::string_view data) override {
        ++writes;
        if (dropProtocolValue && name == "URL Protocol") {
            return;
        }
        values[{std::string(key), std::string(name)}] = std::string(data);
    }
};

const std::filesystem::path kExecutable = "C:\\X\\halvex.exe";

TEST(RegistrySchemeRegistrar, WritesTheFourRowsWithTheirQuoting) {
    FakeHive hive;
    RegistrySchemeRegistrar registrar(hive);
    EXPECT_EQ(registrar.ensureRegistered(kExecutable), SchemeRegistration::written);
    using Key = std::pair<std::string, std::string>;
    // Comparing the whole map makes an extra row fail as well as a missing one. The icon's quotes
    // enclose path and index together, while the command quotes the program and %1 separately, so
    // each stays one argument even with spaces.
    EXPECT_EQ(hive.values,
              (std::map<Key, std::string>{
                  {{"Software\\Classes\\hx", ""}, "URL:hx Protocol"},
                  {{"Software\\Classes\\hx", "URL Protocol"}, ""},
                  {{"Software\\Classes\\hx\\DefaultIcon", ""}, "\"C:\\X\\halvex.exe,0\""},
                  {{"Software\\Classes\\hx\\shell\\open\\command", ""}, "\"C:\\X\\halvex.exe\" \"%1\""},
              }));
}

TEST(RegistrySchemeRegistrar, WritesOnlyWhenTheCommandIsNotThisProgram) {
    FakeHive hive;
    RegistrySchemeRegistrar registrar(hive);
    registrar.ensureRegistered(kExecutable);
    // The baseline is taken after the first registration; the repeat must leave the count exactly
    // here.
    const int writes = hive.writes;
    EXPECT_EQ(registrar.ensureRegistered(kExecutable), SchemeRegistration::alreadyCurrent)
        << "the empty URL Protocol value counts as registered";
    EXPECT_EQ(hive.writes, writes);

    EXPECT_EQ(registrar.ensureRegistered("D:\\Moved\\halvex.exe"), SchemeRegistration::written);
    EXPECT_EQ(hive.readString(RegistrySchemeRegistrar::kCommandKey, ""), "\"D:\\Moved\\halvex.exe\" \"%1\"");
}

TEST(RegistrySchemeRegistrar, AProtocolValueThatDoesNotReadBackFails) {
    FakeHive hive;
    hive.dropProtocolValue = true;
    RegistrySchemeRegistrar registrar(hive);
    // A try block is used because the message is checked too; an exception of another type passes
    // the handler and fails the test.
    try {
        registrar.ensureRegistered(kExecutable);
        FAIL() << "no error";
    } catch (const SchemeRegistrationError& error) {
        EXPECT_STREQ(error.what(), "Failed to register URL protocol");
    }
}

// Returns an empty string when the file cannot be opened, so a missing file shows up as a failed
// comparison in the caller.
std::string read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DesktopEntrySchemeRegistrar, RegistersTheHandlerAndItsDefaultOnce) {
    test_support::TempFolder folder;
    DesktopEntrySchemeRegistrar registrar(folder / "data", folder / "config");
    EXPECT_EQ(registrar.ensureRegistered("/opt/halvex/halvex"), SchemeRegistration::written);
    const std::string entry = read(registrar.entryPath());
    EXPECT_NE(entry.find("Exec=\"/opt/halvex/halvex\" %u\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("MimeType=x-scheme-handler/hx;\n"), std::string::npos);
    EXPECT_EQ(read(registrar.mimeAppsPath()),
              "[Default Applications]\nx-scheme-handler/hx=halvex-url-handler.desktop\n");

    EXPECT_EQ(registrar.ensureRegistered("/opt/halvex/halvex"), SchemeRegistration::alreadyCurrent);
    EXPECT_EQ(registrar.ensureRegistered("/home/u/halvex/halvex"), SchemeRegistration::written)
        << "a moved program is registered again";
    EXPECT_NE(read(registrar.entryPath()).find("Exec=\"/home/u/halvex/halvex\" %u"), std::string::npos);
}

TEST(DesktopEntrySchemeRegistrar, QuotesThePathAsTheExecKeyWants) {
    const std::string entry = DesktopEntrySchemeRegistrar::entryText("/opt/a \"b\"/$x`y\\z/100%/halvex");
    // The value is unescaped twice, first as a desktop entry string and then by the Exec quoting
    // rules. A quote therefore needs two backslashes before it, a backslash becomes four, and a
    // percent sign is doubled so that it is not read as a field code.
    EXPECT_NE(entry.find(R"(Exec="/opt/a \\"b\\"/\\$x\\`y\\\\z/100%%/halvex" %u)"), std::string::npos)
        << entry;
    // A line break would end the Exec line and let the path's remainder form a key of its own, so
    // such a path is refused.
    EXPECT_THROW(DesktopEntrySchemeRegistrar::entryText("/opt/bad\nExec=evil"), SchemeRegistrationError);
}

struct ListCase {
    const char* name;
    std::string before;
    std::string after;
};

class MimeAppsList : public testing::TestWithParam<ListCase> {};

TEST_P(MimeAppsList, MakesTheEntryTheDefaultAndKeepsEverythingElse) {
    EXPECT_EQ(DesktopEntrySchemeRegistrar::withDefaultHandler(GetParam().before), GetParam().after);
}

// The cases fix where the line goes: at the end of an existing section, before its blank
// separator; in place of an old value, whose spaces around the equals sign disappear; or in a new
// section appended after a blank line.
INSTANTIATE_TEST_SUITE_P(
    Table, MimeAppsList,
    testing::Values(
        ListCase{"Empty", "", "[Default Applications]\nx-scheme-handler/hx=halvex-url-handler.desktop\n"},
        ListCase{"OtherSectionOnly", "[Added Associations]\ntext/plain=editor.desktop;\n",
                 "[Added Associations]\ntext/plain=editor.desktop;\n\n[Default "
                 "Applications]\nx-scheme-handler/hx=halvex-url-handler.desktop\n"},
        ListCase{
            "SectionWithoutTheKey",
            "[Default Applications]\ntext/html=browser.desktop\n\n[Added Associations]\na=b\n",
            "[Default "
            "Applications]\ntext/html=browser.desktop\nx-scheme-handler/hx=halvex-url-handler.desktop\n\n"
            "[Added Associations]\na=b\n"},
        ListCase{
            "AnotherHandlerIsReplaced",
            "[Default Applications]\nx-scheme-handler/hx = other.desktop\ntext/html=browser.desktop\n",
            "[Default "
            "Applications]\nx-scheme-handler/hx=halvex-url-handler.desktop\ntext/html=browser.desktop\n"},
        ListCase{"KeyInAnotherSectionIsNotTheDefault",
                 "[Added Associations]\nx-scheme-handler/hx=other.desktop\n",
                 "[Added Associations]\nx-scheme-handler/hx=other.desktop\n\n[Default "
                 "Applications]\nx-scheme-handler/hx=halvex-url-handler.desktop\n"}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace halvex::platform
