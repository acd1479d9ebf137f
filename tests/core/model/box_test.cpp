/*
 * Exercises a box of keys and JSON values that answers from memory and keeps a file and a backup
 * on the disk. The tests write or read those files directly in a temporary folder, while a box
 * opened on the same folder works on them. A put or remove shows in memory at once but may reach
 * the disk later, so a test waits on the returned future, on flush or on the end of the box before
 * it looks at the file. Damaged files and failed writes must show up in the recording reporter.
 */
#include "model/box.h"
#include "model/file_io.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace halvex::model {
namespace {

using Json = Box::Json;
using test_support::RecordingCrashReporter;
using test_support::TempFolder;

class BoxTest : public testing::Test {
protected:
    // Loads what the folder holds at the time of the call, so a test writes its files first. A
    // second call gives a second box with its own copy of the data.
    std::shared_ptr<Box> openBox() { return Box::open(folder.path(), "Prefs", reporter); }

    void writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    // A missing file gives a null value, which equals no expected object, so the comparison fails
    // with a readable message.
    Json fileJson(const std::string& name) {
        const auto bytes = readWholeFile(folder / name);
        return bytes ? Json::parse(*bytes) : Json();
    }

    TempFolder folder;
    std::shared_ptr<RecordingCrashReporter> reporter = std::make_shared<RecordingCrashReporter>();
};

// What each typed read makes of one stored value: the value, nothing, or a
// type error.
struct TypedReadCase {
    const char* stored; // JSON of the member "k"; nullptr for no member
    // Each result is JSON text or one of the two marker words below, so an expected string carries
    // its own quotes.
    const char* asBool;
    const char* asString;
    const char* asDouble;
    const char* asObject;
    const char* asList;
    friend void PrintTo(const TypedReadCase& c, std::ostream* os) { *os << (c.stored ? c.stored : "absent"); }
};

// A stored string is dumped with quotes, so these bare words cannot be mistaken for a value.
constexpr const char* kFails = "fails";
constexpr const char* kNone = "none";

class BoxTypedRead : public BoxTest, public testing::WithParamInterface<TypedReadCase> {};

// Turns the three ways a typed read can end into one comparable string. Dumping the value also
// keeps 1024.0 apart from 1024, which a comparison of numbers would not. An exception of another
// type passes through and fails the test.
template <typename Read>
std::string outcome(Read read) {
    try {
        const auto value = read();
        return value ? Json(*value).dump() : kNone;
    } catch (const BoxTypeError&) {
        return kFails;
    }
}

TEST_P(BoxTypedRead, GivesTheValueOnlyForItsOwnType) {
    const auto& c = GetParam();
    // Without a stored value the file is {}, while the case "null" writes {"k":null}; both must
    // read as none.
    writeFile("Prefs.json", c.stored ? std::string("{\"k\":") + c.stored + "}" : "{}");
    auto box = openBox();
    EXPECT_EQ(outcome([&] { return box->getBool("k"); }), c.asBool);
    EXPECT_EQ(outcome([&] { return box->getString("k"); }), c.asString);
    EXPECT_EQ(outcome([&] { return box->getDouble("k"); }), c.asDouble);
    EXPECT_EQ(outcome([&] { return box->getObject("k"); }), c.asObject);
    EXPECT_EQ(outcome([&] { return box->getList("k"); }), c.asList);
}

INSTANTIATE_TEST_SUITE_P(
    StoredValues, BoxTypedRead,
    testing::Values(TypedReadCase{nullptr, kNone, kNone, kNone, kNone, kNone},
                    TypedReadCase{"null", kNone, kNone, kNone, kNone, kNone},
                    TypedReadCase{"true", "true", kFails, kFails, kFails, kFails},
                    TypedReadCase{"\"yes\"", kFails, "\"yes\"", kFails, kFails, kFails},
                    TypedReadCase{"1024.0", kFails, kFails, "1024.0", kFails, kFails},
                    // An integer is no double: a double setting stored as 1024 fails.
                    TypedReadCase{"1024", kFails, kFails, kFails, kFails, kFails},
                    TypedReadCase{"{\"a\":1}", kFails, kFails, kFails, "{\"a\":1}", kFails},
                    TypedReadCase{"[\"soft\",3]", kFails, kFails, kFails, kFails, "[\"soft\",3]"}));

TEST_F(BoxTest, AWriteIsReadAtOnceAndReachesTheFileAndItsBackup) {
    auto box = openBox();
    box->put("speedUnits", "kilometer");
    box->put("windowSize", Json{{"width", 1280.0}, {"height", 720.0}});
    box->put("tempUnits", "\u00b0C");
    EXPECT_EQ(box->getString("speedUnits"), "kilometer");

    box->flush();
    const Json expected = {{"speedUnits", "kilometer"},
                           {"windowSize", {{"width", 1280.0}, {"height", 720.0}}},
                           {"tempUnits", "\u00b0C"}};
    EXPECT_EQ(fileJson("Prefs.json"), expected);
    // Compares the bytes, so the backup has to be the same text and not just equal JSON.
    EXPECT_EQ(readWholeFile(folder / "Prefs.bak"), readWholeFile(folder / "Prefs.json"));
    // The floating-point width stays a double on the disk.
    EXPECT_THAT(*readWholeFile(folder / "Prefs.json"), testing::HasSubstr("\"width\":1280.0"));

    auto reopened = openBox();
    EXPECT_EQ(reopened->getObject("windowSize"), expected["windowSize"]);
    EXPECT_EQ(reopened->getString("tempUnits"), "\u00b0C");
}

TEST_F(BoxTest, OpeningRemovesTheTemporaryFilesACrashedWriteLeftAndNothingElse) {
    writeFile("Prefs.json", R"({"autoRecord":false})");
    // A leftover has a leading dot, this box's name, .json or .bak, and .tmp- with a suffix. The
    // kept names each break that pattern: another box's name, no dot, no suffix, or an unrelated
    // file.
    const std::vector<std::string> leftovers{".Prefs.json.tmp-a1B2c3", ".Prefs.bak.tmp-Zz9yX8"};
    const std::vector<std::string> kept{".Other.json.tmp-a1B2c3", "Prefs.json.tmp-a1B2c3", ".Prefs.json.tmp",
                                        "notes.txt"};
    for (const auto& name : leftovers) {
        writeFile(name, R"({"autoRecord":tr)");
    }
    for (const auto& name : kept) {
        writeFile(name, "keep");
    }
    auto box = openBox();
    for (const auto& name : leftovers) {
        EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    }
    for (const auto& name : kept) {
        EXPECT_EQ(readWholeFile(folder / name), "keep") << name;
    }
    EXPECT_EQ(box->getBool("autoRecord"), false);
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(BoxTest, BoxFilesGetTheUsersNormalFileMode) {
    // umask can only be read by setting it, so the old mask is put back straight away.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    auto box = openBox();
    box->put("autoRecord", true);
    box->flush();
    // With a mask of 022 this gives 0644; a file left at 0600 would fail there.
    const auto expected = static_cast<std::filesystem::perms>(0666 & ~mask);
    for (const char* name : {"Prefs.json", "Prefs.bak"}) {
        EXPECT_EQ(std::filesystem::status(folder / name).permissions(), expected) << name;
    }
}

TEST_F(BoxTest, RemoveTakesTheKeyOutOfMemoryAndFile) {
    writeFile("Prefs.json", R"({"a":true,"b":false})");
    auto box = openBox();
    auto done = box->remove("a");
    // Checked before waiting on the future: memory must not depend on the write being finished.
    EXPECT_FALSE(box->contains("a"));
    done.get();
    EXPECT_EQ(fileJson("Prefs.json"), Json({{"b", false}}));
}

TEST_F(BoxTest, TheFutureOfAWriteCompletesOnceTheValueIsOnTheDisk) {
    auto box = openBox();
    // Waiting on the future is the only synchronization here; without it the read below could come
    // before the write.
    box->put("leaderboardLastSync", "2025-03-09T14:05:07.250Z").get();
    EXPECT_EQ(fileJson("Prefs.json")["leaderboardLastSync"], "2025-03-09T14:05:07.250Z");
}

TEST_F(BoxTest, ABoundedFlushSaysWhetherTheWritesReachedTheDiskInTime) {
    auto box = openBox();
    EXPECT_TRUE(box->flush(std::chrono::milliseconds(0))) << "nothing pending";
    {
        // Another process is writing the box: this one's write waits for it.
        const FileLock busy(folder / "Prefs.lock");
        box->put("menuWidgetPosition_x", 120.5);
        // The lock is held until the end of this block, so the 50 ms run out with the write still
        // pending.
        EXPECT_FALSE(box->flush(std::chrono::milliseconds(50)));
    }
    // A flush that timed out must not drop the write: with the lock released, the same value still
    // reaches the file.
    EXPECT_TRUE(box->flush(std::chrono::seconds(30)));
    EXPECT_EQ(fileJson("Prefs.json")["menuWidgetPosition_x"], 120.5);
}

struct DamagedFileCase {
    std::string name;
    std::string bytes;
    friend void PrintTo(const DamagedFileCase& c, std::ostream* os) { *os << c.name; }
};

class BoxDamagedFile : public BoxTest, public testing::WithParamInterface<DamagedFileCase> {};

TEST_P(BoxDamagedFile, FallsBackToTheBackupAndReportsIt) {
    writeFile("Prefs.json", GetParam().bytes);
    writeFile("Prefs.bak", R"({"overlay":false})");
    auto box = openBox();
    EXPECT_EQ(box->getBool("overlay"), false);
    EXPECT_EQ(reporter->reportsWith("box", "name", "Prefs"), 1u);

    // The next write starts from the backup, not from the damaged file.
    box->put("autoSync", true);
    box->flush();
    EXPECT_EQ(fileJson("Prefs.json"), Json({{"overlay", false}, {"autoSync", true}}));
}

// The cases fail in different ways: JSON cut short, no bytes at all, valid JSON that is not an
// object, and a byte that is not UTF-8 inside otherwise complete JSON.
INSTANTIATE_TEST_SUITE_P(Damage, BoxDamagedFile,
                         testing::Values(DamagedFileCase{"Truncated", R"({"overlay":tr)"},
                                         DamagedFileCase{"Empty", ""},
                                         DamagedFileCase{"NotAnObject", R"([1,2])"},
                                         DamagedFileCase{"NotUtf8", "{\"a\":\"\xff\"}"}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(BoxTest, NoFileGivesAnEmptyBoxWithoutAReport) {
    auto box = openBox();
    EXPECT_FALSE(box->contains("overlay"));
    // A first start has no file, which must not be reported as damage. Opening and reading alone
    // create no file either.
    EXPECT_TRUE(reporter->exceptions().empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "Prefs.json"));
}

TEST_F(BoxTest, TwoBoxesOnOneFileKeepEachOthersKeys) {
    // As two processes would: both load the same file, then each writes a
    // different key.
    writeFile("Prefs.json", R"({"shared":1,"gone":2})");
    // Both boxes must be open before either writes. Otherwise the second would load the first
    // one's changes and the test would show nothing about merging.
    auto main = openBox();
    auto overlay = openBox();

    main->put("connection.f125", "{}");
    main->remove("gone");
    // Main's changes have to be on the disk before the overlay writes, so that there is something
    // for that write to preserve.
    main->flush();
    overlay->put("radarOverlay", false);
    overlay->flush();

    // The overlay's copy still held "gone" and no "connection.f125"; its
    // write changed only its own key.
    EXPECT_EQ(fileJson("Prefs.json"),
              Json({{"shared", 1}, {"connection.f125", "{}"}, {"radarOverlay", false}}));
    EXPECT_EQ(fileJson("Prefs.bak"), fileJson("Prefs.json"));
}

TEST_F(BoxTest, AFailedWriteIsReportedAndItsKeysGoOutWithTheNextWrite) {
    auto box = openBox();
    // A folder in place of the box file makes the rename fail.
    std::filesystem::create_directories(folder / "Prefs.json" / "blocker");
    // The put itself does not throw; the error of the write comes out of the future.
    auto failed = box->put("autoRecord", false);
    EXPECT_THROW(failed.get(), FileError);
    EXPECT_GE(reporter->reportsWith("box", "name", "Prefs"), 1u);
    // The failed write does not roll memory back.
    EXPECT_EQ(box->getBool("autoRecord"), false);

    std::filesystem::remove_all(folder / "Prefs.json");
    // Only autoSync is put here, so autoRecord can reach the file only if the failed write left it
    // pending.
    box->put("autoSync", true);
    box->flush();
    EXPECT_EQ(fileJson("Prefs.json"), Json({{"autoRecord", false}, {"autoSync", true}}));
}

TEST_F(BoxTest, AValueJsonCannotHoldIsRefusedAndNothingIsStored) {
    auto box = openBox();
    // The bytes are not valid UTF-8, NaN has no JSON form, and a key is held to the same rule as a
    // value. Each is refused by the put itself, not later by the write.
    EXPECT_THROW(box->put("displayLanguage", std::string("\xff\xfe")), std::invalid_argument);
    EXPECT_THROW(box->put("windowSize", Json{{"width", std::nan("")}}), std::invalid_argument);
    EXPECT_THROW(box->put(std::string("bad\xff"), 1), std::invalid_argument);
    EXPECT_FALSE(box->contains("displayLanguage"));
    EXPECT_FALSE(box->contains("windowSize"));
    // A good write afterwards shows that the refused ones left nothing pending that would spoil
    // it.
    box->put("ok", 1);
    box->flush();
    EXPECT_EQ(fileJson("Prefs.json"), Json({{"ok", 1}}));
}

TEST_F(BoxTest, ListenersHearTheirKeyUntilTheirSubscriptionEnds) {
    auto box = openBox();
    std::vector<Json> heard;
    // An empty optional means the key was removed; it is recorded as a word to keep it apart from
    // a stored value.
    auto subscription = box->listen("udpForwarding", [&](const std::optional<Json>& value) {
        heard.push_back(value ? *value : Json("removed"));
        // The new value is readable from inside the listener.
        EXPECT_EQ(box->get("udpForwarding"), value);
    });
    box->put("udpForwarding", true);
    box->put("updPort", "5301");
    // Putting the value it already has still calls the listener, hence two entries of true below.
    box->put("udpForwarding", true);
    box->remove("udpForwarding");
    subscription.cancel();
    box->put("udpForwarding", false);
    // The put on the other key and the one after cancel are missing: five writes in all, three
    // heard.
    EXPECT_EQ(heard, (std::vector<Json>{true, true, "removed"}));
}

TEST_F(BoxTest, ASubscriptionMayOutliveItsBox) {
    Box::Subscription subscription;
    {
        auto box = openBox();
        subscription = box->listen("k", [](const std::optional<Json>&) {});
    }
    // The box is gone by now, so cancel must cope without it.
    subscription.cancel();
}

TEST_F(BoxTest, DestroyingABoxWritesWhatIsPending) {
    // The temporary pointer ends with this statement, so the box is destroyed, and its pending
    // write done, before the file is read.
    openBox()->put("autoBackup", false);
    EXPECT_EQ(fileJson("Prefs.json"), Json({{"autoBackup", false}}));
}

TEST_F(BoxTest, TheSharedBoxOfAFolderAndNameIsOneObject) {
    auto a = openSharedBox(folder.path(), "SharedPreferences", reporter);
    auto b = openSharedBox(folder.path(), "SharedPreferences", reporter);
    auto other = openSharedBox(folder.path(), "OverlayPreferences", reporter);
    // Compares the pointers: both callers must hold the same object and so see each other's
    // changes in memory, while another name in the same folder gets its own box.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, other);
}

} // namespace
} // namespace halvex::model
