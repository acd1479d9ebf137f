// Every key that code in src/ looks up with a literal is in the English table.

#include "lookup_scan.h"
#include "support/checkout_path.h"
#include "translation_files_test.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

namespace halvex::app::text {
namespace {

using test::findLookups;

// Sorts the keys because findLookups lists its plural matches after all the single ones, not in
// source order. Duplicates are kept, so a key found twice would fail a comparison.
std::vector<std::string> keysOf(const std::string& source) {
    std::vector<std::string> keys;
    for (const auto& lookup : findLookups(source)) {
        keys.push_back(lookup.key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

TEST(LookupScan, FindsTheFormsScreensAndControllersUse) {
    const std::string cpp = R"cpp(
        const auto a = table.translate("cppPlain");
        const auto b = texts->translateParams(QStringLiteral("cppParams"), {{"lap", "3"}});
        const auto c = table.translatePlural("cppOne",
                                             "cppMany", count, params);
        return text("cppLookup", {{"buttonId", id}});
        constexpr std::array kKeys{model::textKey("cppTable")};
        label->setText(qtTrId("cppQtTrId"));
        static const char* const kNoop[] = {QT_TRID_NOOP("cppNoop")};
        const auto composed = table.translate("prefix" + name); // composed: no literal key
        const auto variable = table.translate(key);
        // An example in a comment: translate("cppInComment")
        /* and in a block: qtTrId("cppInBlock") */
        const auto url = "http://example/"; const auto d = translate("cppAfterUrl");
    )cpp";
    // Three kinds of text must be missing here: the commented examples, the variable key, and
    // "prefix", which is followed by + instead of a comma or a closing bracket. cppAfterUrl must
    // be present: the // inside the URL literal starts no comment, or the rest of that line would
    // be blanked out. cppOne and cppMany come from one call that spans two lines.
    EXPECT_EQ(keysOf(cpp),
              (std::vector<std::string>{"cppAfterUrl", "cppLookup", "cppMany", "cppNoop", "cppOne",
                                        "cppParams", "cppPlain", "cppQtTrId", "cppTable"}));

    const std::string qml = R"qml(
        Text { text: qsTrId("qmlPlain") }
        Text { text: qsTrId('qmlSingleQuotes') }
        Label {
            text: Texts.language, Texts.translateParams("qmlParams", { lapNumber: lap })
        }
        Text { text: Texts.translatePlural('qmlOne', 'qmlMany', count, { qty: count }) }
        readonly property var keys: [QT_TRID_NOOP("qmlNoop")]
        Text { text: qsTrId(model.key) } // qsTrId("qmlInComment")
    )qml";
    // The member calls on Texts match because the dot before translateParams is a word boundary.
    // The property name text gives no match, as a colon follows it and not a bracket.
    EXPECT_EQ(keysOf(qml), (std::vector<std::string>{"qmlMany", "qmlNoop", "qmlOne", "qmlParams", "qmlPlain",
                                                     "qmlSingleQuotes"}));
}

TEST(LookupScan, ReportsTheLineOfALookup) {
    // One line break stands before the match, so the line is 1 + 1 = 2; lines count from 1.
    const auto found = findLookups("first\nsecond translate(\"k\")\n");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].line, 2);
}

TEST(LookupScan, EveryKeyLookedUpInTheSourcesIsInTheTable) {
    // Finished English texts that a few places pass in place of a key; they
    // show as they stand in every language.
    const std::set<std::string> finishedTexts{
        "-", "S1", "S2", "S3", "Track", "Track Data", "Suspension Travel"};
    const auto english = test::readTranslationFile(test::translationsFolder() / "halvex_en.ts");
    const auto src = test_support::checkoutPath("src");
    // Counts the files read, so that a wrong or empty folder fails at the end and does not pass
    // with nothing checked.
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".qml" && ext != ".js")) {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream content;
        content << in.rdbuf();
        ++files;
        for (const auto& lookup : findLookups(content.str())) {
            // EXPECT lets the scan go on after a miss, so one run lists each unknown key with its
            // file and line.
            EXPECT_TRUE(english.messages.contains(lookup.key) || finishedTexts.contains(lookup.key))
                << std::filesystem::relative(entry.path(), src).string() << ":" << lookup.line << ": \""
                << lookup.key << "\" is no key of the table";
        }
    }
    EXPECT_GT(files, 0) << "no sources under " << src;
}

} // namespace
} // namespace halvex::app::text
