/*
 * Checks how the settings store behaves when its JSON file is absent, valid, faulty, changed by a
 * second process or impossible to write. Each test seeds a temporary folder, opens a store over it
 * and compares the getters, the file and the recorded reports with what it expects. Tables of
 * cases drive many of the tests, and the booleans take theirs from the settings table itself.
 * Seeded files and locales have to be in place before the store first reads them. A setter can
 * return before its value is on disk, so tests wait for the write before they look at the file.
 */
#include "model/file_io.h"
#include "model/settings_table.h"
#include "model/shared_preferences.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"

#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace halvex::model {
namespace {

using Json = nlohmann::ordered_json;
using test_support::RecordingCrashReporter;
using test_support::TempFolder;
using DoubleMap = SharedPreferences::DoubleMap;

// googletest builds a new fixture for every test, so the folder, the reports, the locales and the
// open store do not carry over from one test to the next.
class PreferencesTest : public testing::Test {
protected:
    // Writes the settings file as another process or an older run left it.
    void storeFile(const Json& object) { writeFile("SharedPreferences.json", object.dump()); }
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a store opens it. An existing file is emptied first, and binary mode keeps the bytes as
    // given, which the damaged and half-written cases depend on.
    void writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    // Parses the file afresh on each call and gives a null Json when nothing could be read.
    // Damaged content makes parse() throw, which fails the test. It sees just what has reached the
    // disk, so callers flush first unless the old content is what they want to check.
    Json fileJson() {
        const auto bytes = readWholeFile(folder / "SharedPreferences.json");
        return bytes ? Json::parse(*bytes) : Json();
    }

    // A store as one process has it: its own box object over the folder.
    std::unique_ptr<SharedPreferences> openStore() {
        SharedPreferences::Options options;
        options.dataFolder = folder.path();
        options.box = Box::open(folder.path(), "SharedPreferences", reporter);
        options.crashReporter = reporter;
        // The callback reads the fixture's list at the moment it is called, so a test can change
        // locales after the store is open. It captures the fixture by pointer, so a store must not
        // outlive the fixture.
        options.deviceLocales = [this] { return locales; };
        return std::make_unique<SharedPreferences>(std::move(options));
    }

    // Opens the store at the first call and returns the same one, with its cache, for the rest of
    // the test. A test that needs a view without that cache calls openStore() for a second store.
    SharedPreferences& prefs() {
        if (!store_) {
            store_ = openStore();
        }
        return *store_;
    }

    TempFolder folder;
    std::shared_ptr<RecordingCrashReporter> reporter = std::make_shared<RecordingCrashReporter>();
    std::vector<std::string> locales{"en_US.UTF-8"};

private:
    // Declared last and therefore destroyed first, while the folder, the reporter and the locales
    // it uses still exist. A new member that the store depends on belongs above it.
    std::unique_ptr<SharedPreferences> store_;
};

// Renders values through Json so that doubles keep their fraction: a width of 1024 and a height of
// 768 give "height=768.0 width=1024.0 ". The space follows the last entry too, and expected texts
// have to include it.
std::string text(const DoubleMap& map) {
    std::string out;
    for (const auto& [name, value] : map) {
        out += name + "=" + Json(value).dump() + " ";
    }
    return out;
}

std::string text(const std::vector<std::string>& list) {
    return Json(list).dump();
}
// Absence becomes the word null, so one plain string in a case can express both outcomes.
std::string text(const std::optional<std::string>& value) {
    return value ? *value : "null";
}

// Booleans ----------------------------------------------------------------------

// Every boolean with a setter, as the settings table has it.
std::vector<const SettingSpec*> writableBools() {
    // The pointers lead into the settings table itself, so the table has to outlive the tests that
    // take them as parameters.
    std::vector<const SettingSpec*> rows;
    for (const auto& spec : settingSpecs()) {
        // A row without a write function has no setter to exercise and is left out. A boolean row
        // added with one gets the tests below without a change here.
        if (spec.kind == SettingKind::Bool && spec.write != nullptr) {
            rows.push_back(&spec);
        }
    }
    return rows;
}

// Reads and writes through the row's function pointers instead of the named accessors, so the
// tests also check that a row's key, fallback, reader and writer belong together.
class BoolSetting : public PreferencesTest, public testing::WithParamInterface<const SettingSpec*> {
protected:
    static std::string key() { return std::string(GetParam()->key); }
    static bool fallback() { return GetParam()->fallback.get<bool>(); }
    bool read() { return GetParam()->read(prefs()).get<bool>(); }
};

TEST_P(BoolSetting, ReadsItsDefaultWhenNothingIsStored) {
    EXPECT_EQ(read(), fallback());
}

TEST_P(BoolSetting, ReadsTheStoredValue) {
    // Stores the opposite of the default, because the default itself would read the same whether
    // or not the file was used.
    storeFile({{key(), !fallback()}});
    EXPECT_EQ(read(), !fallback());
}

TEST_P(BoolSetting, AWriteIsReadAtOnceAndPersists) {
    ASSERT_TRUE(GetParam()->write(prefs(), !fallback()));
    EXPECT_EQ(read(), !fallback());
    // The read above can be answered from memory; the flush makes sure the write is done before
    // the file is examined.
    prefs().storage().flush();
    EXPECT_EQ(fileJson()[key()], !fallback());
}

TEST_P(BoolSetting, AValueOfAnotherTypeIsNotWritten) {
    // The literal becomes a Json text, which a boolean row has to turn down by returning false
    // instead of converting it.
    EXPECT_FALSE(GetParam()->write(prefs(), "yes"));
    EXPECT_EQ(read(), fallback());
    prefs().storage().flush();
    // With no file even after a flush, the refused value cannot have left a pending change behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "SharedPreferences.json"));
}

// googletest allows letters, digits and underscores in these names and wants them distinct, so the
// boolean keys have to meet that rule. A dotted key such as "connection.f125" would not.
INSTANTIATE_TEST_SUITE_P(Keys, BoolSetting, testing::ValuesIn(writableBools()),
                         [](const auto& testCase) { return std::string(testCase.param->key); });

using P = SharedPreferences;

TEST_F(PreferencesTest, AutoOverlayIsReadOnly) {
    EXPECT_TRUE(prefs().autoOverlay());
    storeFile({{"autoOverlay", false}});
    // Needs a second store, since the one behind prefs() was opened and had read its value before
    // the file existed.
    EXPECT_FALSE(openStore()->autoOverlay());
}

// Every other setting on a fresh installation -------------------------------------

TEST_F(PreferencesTest, AFreshInstallationReadsEveryDefaultAndWritesNothing) {
    auto& p = prefs();
    EXPECT_EQ(p.speedUnits(), SpeedUnit::miles);
    EXPECT_EQ(p.tempUnits(), TempUnit::fahrenheit);
    EXPECT_EQ(p.referenceLap(), ReferenceLapType::bestLap);
    EXPECT_EQ(p.refreshRate(), HXRefreshRate::hz60);
    EXPECT_EQ(p.autoStopRecordingTime(), AutoStopRecordingTime::twoMinutes);
    EXPECT_EQ(p.dashboardStyle(), DashboardStyle::modern);
    EXPECT_EQ(p.speedUnitsName(), "MPH");
    EXPECT_EQ(p.tempUnitsName(), "\u00b0F");
    EXPECT_EQ(p.displayLanguage(), "en");
    EXPECT_EQ(p.updPort(), "5300");
    EXPECT_EQ(p.selectedShiftProfile(), std::nullopt);
    EXPECT_EQ(p.dashboardTheme(), std::nullopt);
    EXPECT_EQ(p.activeConnectionGameId(), "forzaMotorsport");
    EXPECT_EQ(p.windowSize(), (DoubleMap{{"width", 1024.0}, {"height", 768.0}}));
    EXPECT_EQ(p.windowPosition(), (DoubleMap{{"x", -1.0}, {"y", -1.0}}));
    EXPECT_TRUE(p.plannedStrategyCompounds().empty());
    EXPECT_EQ(p.inputBindingsJson(), std::nullopt);
    EXPECT_EQ(p.leaderboardLastSync(), std::nullopt);
    for (auto game : enumValues<GameId>()) {
        EXPECT_EQ(p.getConnectionSettingsJson(game), std::nullopt);
    }
    for (const auto& spec : settingSpecs()) {
        if (spec.read != nullptr) {
            // The language row is the exception to the table's fallback: with nothing stored, the
            // device language decides, and the fixture's en_US.UTF-8 gives "en".
            EXPECT_EQ(spec.read(p), spec.kind == SettingKind::Language ? Json("en") : spec.fallback)
                << spec.key;
        }
    }

    // A flush would bring out a write queued by one of the reads above, so the absent file shows
    // that reading a default does not store it.
    p.storage().flush();
    EXPECT_FALSE(std::filesystem::exists(folder / "SharedPreferences.json"));
    EXPECT_TRUE(reporter->exceptions().empty());
}

// Enumerations --------------------------------------------------------------------

struct EnumCase {
    const char* key;
    std::optional<std::string> stored;
    // The name of the decoded enumerator, which for the dashboard style differs from the stored
    // key: "spc_iracing" reads as "spcIRacing".
    std::string reads;
    // Whether the box still has the key after the reads. It is false both for a key that was never
    // stored and for one that the getter removed.
    bool keyStays;
    friend void PrintTo(const EnumCase& c, std::ostream* os) {
        *os << c.key << " = " << (c.stored ? '"' + *c.stored + '"' : "absent");
    }
};

// The getters return different enumeration types; turning each result into its name lets one test
// body and one case table cover them all.
std::string readEnumSetting(SharedPreferences& p, std::string_view key) {
    if (key == "speedUnits") {
        return std::string(enumName(p.speedUnits()));
    }
    if (key == "tempUnits") {
        return std::string(enumName(p.tempUnits()));
    }
    if (key == "referenceLap") {
        return std::string(enumName(p.referenceLap()));
    }
    if (key == "refreshRate") {
        return std::string(enumName(p.refreshRate()));
    }
    if (key == "autoStopRecordingTime") {
        return std::string(enumName(p.autoStopRecordingTime()));
    }
    // Any key without a branch above ends here, so a new enumeration needs its own branch or its
    // cases would read the dashboard style.
    return std::string(enumName(p.dashboardStyle()));
}

class EnumSetting : public PreferencesTest, public testing::WithParamInterface<EnumCase> {};

TEST_P(EnumSetting, ReadsTheStoredNameAndRemovesOneThatMatchesNothing) {
    const auto& c = GetParam();
    if (c.stored) {
        storeFile({{c.key, *c.stored}});
    }
    EXPECT_EQ(readEnumSetting(prefs(), c.key), c.reads);
    // The first read may have removed the key, so the second one checks that the result stays the
    // same without it.
    EXPECT_EQ(readEnumSetting(prefs(), c.key), c.reads);
    EXPECT_EQ(prefs().storage().contains(c.key), c.keyStays);
    prefs().storage().flush();
    if (c.stored) {
        // A removal has to reach the file as well: once "knots" has been read as miles, the
        // flushed file no longer has speedUnits.
        EXPECT_EQ(fileJson().contains(c.key), c.keyStays);
    }
    // An unknown name is handled without a report, unlike a value of the wrong type, which the
    // WrongType cases expect to be reported.
    EXPECT_TRUE(reporter->exceptions().empty());
}

// Names match by exact case, so "Kilometer" reads miles and loses its key. An empty text reads
// miles too but keeps its key, so emptiness is treated apart from an unknown name.
INSTANTIATE_TEST_SUITE_P(Names, EnumSetting,
                         testing::Values(EnumCase{"speedUnits", std::nullopt, "miles", false},
                                         EnumCase{"speedUnits", "kilometer", "kilometer", true},
                                         EnumCase{"speedUnits", "knots", "miles", false},
                                         EnumCase{"speedUnits", "", "miles", true},
                                         EnumCase{"speedUnits", "Kilometer", "miles", false},
                                         EnumCase{"tempUnits", "celsius", "celsius", true},
                                         EnumCase{"tempUnits", "kelvin", "fahrenheit", false},
                                         EnumCase{"referenceLap", "lastLap", "lastLap", true},
                                         EnumCase{"referenceLap", "best", "bestLap", false},
                                         EnumCase{"refreshRate", "hz30", "hz30", true},
                                         EnumCase{"refreshRate", "hz120", "hz60", false},
                                         EnumCase{"autoStopRecordingTime", "off", "off", true},
                                         EnumCase{"autoStopRecordingTime", "never", "twoMinutes", false},
                                         // The dashboard style is stored by key, and a key that
                                         // matches nothing reads modern without being removed.
                                         EnumCase{"dashboardStyle", "spc_iracing", "spcIRacing", true},
                                         EnumCase{"dashboardStyle", "spcIRacing", "modern", true},
                                         EnumCase{"dashboardStyle", "", "modern", true}));

TEST_F(PreferencesTest, AnEnumerationWriteStoresTheNameAndReadsBackDecoded) {
    prefs().setSpeedUnits(SpeedUnit::kilometer);
    prefs().setTempUnits(TempUnit::celsius);
    prefs().setDashboardStyle(DashboardStyle::spcIRacing);
    prefs().setAutoStopRecordingTime(AutoStopRecordingTime::oneMinuteThirtySeconds);
    EXPECT_EQ(prefs().speedUnits(), SpeedUnit::kilometer);
    EXPECT_EQ(prefs().speedUnitsName(), "KM/H");
    EXPECT_EQ(prefs().tempUnitsName(), "\u00b0C");
    EXPECT_EQ(prefs().dashboardStyle(), DashboardStyle::spcIRacing);
    prefs().storage().flush();
    // Equality of ordered Json objects takes the order of members into account, so the list
    // follows the order of the setter calls. It also proves that nothing besides these four
    // settings was written. The dashboard style is the one stored under a key that differs from
    // its enumerator name.
    EXPECT_EQ(fileJson(), Json({{"speedUnits", "kilometer"},
                                {"tempUnits", "celsius"},
                                {"dashboardStyle", "spc_iracing"},
                                {"autoStopRecordingTime", "oneMinuteThirtySeconds"}}));
}

// Values of the wrong type ---------------------------------------------------------

struct WrongTypeCase {
    const char* key;
    Json stored;
    // Calls one getter and turns its result into text, so that getters of different types can
    // share the same table and comparison.
    std::function<std::string(SharedPreferences&)> read;
    std::string reads; // the default
    bool preloadFails; // the key is preloaded with a type the value does not have
    friend void PrintTo(const WrongTypeCase& c, std::ostream* os) {
        *os << c.key << " = " << c.stored.dump();
    }
};

class WrongType : public PreferencesTest, public testing::WithParamInterface<WrongTypeCase> {};

// Two kinds of report are counted apart. The getter's report names the key, while a failed preload
// is reported without context. A text under autoRecord therefore gives one of each, and a number
// under dashboardStyle gives just the one that names the key.
TEST_P(WrongType, ReadsTheDefaultAndIsReportedOncePerKey) {
    const auto& c = GetParam();
    storeFile({{c.key, c.stored}});
    // Reads repeatedly because a faulty value must keep giving the default while its report is
    // made once, not at each read.
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(c.read(prefs()), c.reads);
    }
    EXPECT_EQ(reporter->preferenceReports(c.key), 1u);
    EXPECT_EQ(reporter->reportsWithoutContext(), c.preloadFails ? 1u : 0u);
    // The faulty value stays until the setting is written.
    EXPECT_EQ(prefs().storage().get(c.key), c.stored);
}

// The window size shows how strict the reader is: the integers 1280 and 720 are refused as a whole
// and both members fall back to 1024.0 and 768.0, without a mix of stored and default values.
INSTANTIATE_TEST_SUITE_P(
    Values, WrongType,
    testing::Values(
        WrongTypeCase{"autoRecord", "yes", [](P& p) { return Json(p.autoRecord()).dump(); }, "true", true},
        WrongTypeCase{"referenceLap", 1, [](P& p) { return std::string(enumName(p.referenceLap())); },
                      "bestLap", true},
        WrongTypeCase{"refreshRate", 60, [](P& p) { return std::string(enumName(p.refreshRate())); }, "hz60",
                      true},
        // Integer members: the object itself preloads, its reader fails.
        WrongTypeCase{"windowSize",
                      {{"width", 1280}, {"height", 720}},
                      [](P& p) { return text(p.windowSize()); },
                      "height=768.0 width=1024.0 ",
                      false},
        WrongTypeCase{"windowPosition", "0,0", [](P& p) { return text(p.windowPosition()); },
                      "x=-1.0 y=-1.0 ", true},
        WrongTypeCase{"plannedStrategyCompounds", "soft",
                      [](P& p) { return text(p.plannedStrategyCompounds()); }, "[]", true},
        WrongTypeCase{"displayLanguage", 7, [](P& p) { return p.displayLanguage(); }, "en", true},
        WrongTypeCase{"selectedShiftProfile", 12, [](P& p) { return text(p.selectedShiftProfile()); }, "null",
                      true},
        WrongTypeCase{"dashboardStyle", 2, [](P& p) { return std::string(enumName(p.dashboardStyle())); },
                      "modern", false},
        WrongTypeCase{"autoDetectGame", "no", [](P& p) { return Json(p.autoDetectGame()).dump(); }, "true",
                      false},
        WrongTypeCase{"activeConnectionGameId", 5, [](P& p) { return p.activeConnectionGameId(); },
                      "forzaMotorsport", false}));

TEST_F(PreferencesTest, AFailedPreloadLeavesEveryOtherSettingReadable) {
    // One faulty key among good ones. The good values all differ from their defaults, so a getter
    // that fell back because of the failed preload would be noticed.
    storeFile({{"autoRecord", "yes"},
               {"overlay", false},
               {"speedUnits", "kilometer"},
               {"windowSize", {{"width", 1280.0}, {"height", 720.0}}},
               {"selectedShiftProfile", "65f0c0ffee"}});
    EXPECT_TRUE(prefs().autoRecord());
    EXPECT_FALSE(prefs().overlay());
    EXPECT_EQ(prefs().speedUnits(), SpeedUnit::kilometer);
    EXPECT_EQ(prefs().windowSize(), (DoubleMap{{"width", 1280.0}, {"height", 720.0}}));
    EXPECT_EQ(prefs().selectedShiftProfile(), "65f0c0ffee");
    EXPECT_EQ(reporter->reportsWithoutContext(), 1u);
    // Two in total: the preload's report without context and the one made when autoRecord was
    // read. A third would mean that a sound setting was reported too.
    EXPECT_EQ(reporter->exceptions().size(), 2u);
}

// Nothing reads redLine here, so the report that would name its key is not made. The failed
// preload accounts for the single exception, and rpmLights still gives its stored value.
TEST_F(PreferencesTest, AnUnusedPreloadedKeyOfTheWrongTypeFailsOnlyThePreload) {
    storeFile({{"redLine", 9000}, {"rpmLights", false}});
    EXPECT_FALSE(prefs().rpmLights());
    EXPECT_EQ(reporter->reportsWithoutContext(), 1u);
    EXPECT_EQ(reporter->exceptions().size(), 1u);
}

TEST_F(PreferencesTest, WritingAFaultySettingReplacesIt) {
    storeFile({{"autoRecord", "yes"}});
    EXPECT_TRUE(prefs().autoRecord());
    // The default had already been read for the faulty text, so the new value has to replace both
    // that answer and the stored "yes".
    prefs().setAutoRecord(false);
    EXPECT_FALSE(prefs().autoRecord());
    prefs().storage().flush();
    EXPECT_EQ(fileJson()["autoRecord"], false);
}

// Texts, lists and objects --------------------------------------------------------

TEST_F(PreferencesTest, PlannedCompoundsDropItemsThatAreNoText) {
    // A list with some unusable items is filtered, not refused: "soft" and "hard" stay in order,
    // while the number and the null go. No report is made for it, in contrast to a plain text
    // under this key, which gives the default and a report.
    storeFile({{"plannedStrategyCompounds", {"soft", 3, "hard", nullptr}}});
    EXPECT_EQ(prefs().plannedStrategyCompounds(), (std::vector<std::string>{"soft", "hard"}));
    EXPECT_EQ(prefs().plannedStrategyCompounds(), (std::vector<std::string>{"soft", "hard"}));
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(PreferencesTest, ListsAndObjectsRoundTripThroughTheFile) {
    prefs().setPlannedStrategyCompounds({"medium", "hard"});
    prefs().setWindowSize({{"width", 1280.0}, {"height", 720.0}});
    prefs().setWindowPosition({{"x", 10.0}, {"y", 20.5}});
    prefs().storage().flush();
    // The fraction has to survive in the file's text. Written as 1280, the value would come back
    // as an integer, which the window size reader refuses.
    EXPECT_THAT(*readWholeFile(folder / "SharedPreferences.json"), testing::HasSubstr("\"width\":1280.0"));

    // The first store would answer from its own memory; a new one has to get the values from the
    // file.
    auto reopened = openStore();
    EXPECT_EQ(reopened->plannedStrategyCompounds(), (std::vector<std::string>{"medium", "hard"}));
    EXPECT_EQ(reopened->windowSize(), (DoubleMap{{"width", 1280.0}, {"height", 720.0}}));
    EXPECT_EQ(reopened->windowPosition(), (DoubleMap{{"x", 10.0}, {"y", 20.5}}));
}

// Empty text and nullopt both mean that no profile is selected, whether the empty text comes from
// the file or from the setter.
TEST_F(PreferencesTest, AnEmptySelectedShiftProfileIsNone) {
    storeFile({{"selectedShiftProfile", ""}});
    EXPECT_EQ(prefs().selectedShiftProfile(), std::nullopt);

    prefs().setSelectedShiftProfile("65f0c0ffee");
    EXPECT_EQ(prefs().selectedShiftProfile(), "65f0c0ffee");
    prefs().setSelectedShiftProfile("");
    EXPECT_EQ(prefs().selectedShiftProfile(), std::nullopt);
    prefs().setSelectedShiftProfile(std::nullopt);
    EXPECT_EQ(prefs().selectedShiftProfile(), std::nullopt);
    prefs().storage().flush();
    // The last setter call passed nullopt, so no text may be left under the key; the empty text
    // written just before it would fail this check.
    EXPECT_TRUE(fileJson()["selectedShiftProfile"].is_null());
}

// Empty text means something different for each of these settings. The active game returns it as
// it is, the port falls back to "5300", and the theme counts as not chosen.
TEST_F(PreferencesTest, AnEmptyActiveGameIsKept) {
    storeFile({{"activeConnectionGameId", ""}, {"updPort", ""}, {"dashboardTheme", ""}});
    EXPECT_EQ(prefs().activeConnectionGameId(), "");
    EXPECT_EQ(prefs().updPort(), "5300");
    EXPECT_EQ(prefs().dashboardTheme(), std::nullopt);
}

TEST_F(PreferencesTest, StoredTextsAreRead) {
    storeFile({{"activeConnectionGameId", "f125"}, {"updPort", "5301"}, {"dashboardTheme", "carbon"}});
    EXPECT_EQ(prefs().activeConnectionGameId(), "f125");
    EXPECT_EQ(prefs().updPort(), "5301");
    EXPECT_EQ(prefs().dashboardTheme(), "carbon");
    prefs().setActiveConnectionGameId("lmu");
    EXPECT_EQ(prefs().activeConnectionGameId(), "lmu");
}

struct LanguageCase {
    // Preferred languages in order, in the form the platform reports them, with or without region
    // and encoding.
    std::vector<std::string> locales;
    std::optional<std::string> stored;
    std::string reads;
    friend void PrintTo(const LanguageCase& c, std::ostream* os) {
        *os << Json(c.locales).dump() << " stored " << (c.stored ? *c.stored : "nothing");
    }
};

class DisplayLanguage : public PreferencesTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(DisplayLanguage, IsTheStoredCodeElseTheDeviceLanguage) {
    // Has to come before the first displayLanguage() call, because the language found then is
    // kept.
    locales = GetParam().locales;
    if (GetParam().stored) {
        storeFile({{"displayLanguage", *GetParam().stored}});
    }
    EXPECT_EQ(prefs().displayLanguage(), GetParam().reads);
}

// The first locale is cut to its language part, lowered in case, and old codes are replaced:
// "iw_IL.UTF-8" becomes "iw" and then "he", while "DE-de" becomes "de". An empty list gives "en".
// A stored empty text counts as no choice, so the locale decides, whereas a stored "es" wins over
// it.
INSTANTIATE_TEST_SUITE_P(Languages, DisplayLanguage,
                         testing::Values(LanguageCase{{"iw"}, std::nullopt, "he"},
                                         LanguageCase{{"iw_IL.UTF-8"}, std::nullopt, "he"},
                                         LanguageCase{{"in-ID", "en-US"}, std::nullopt, "id"},
                                         LanguageCase{{"mo"}, std::nullopt, "ro"},
                                         LanguageCase{{"pt_BR"}, std::nullopt, "pt"},
                                         LanguageCase{{"DE-de"}, std::nullopt, "de"},
                                         LanguageCase{{}, std::nullopt, "en"}, LanguageCase{{"iw"}, "", "he"},
                                         LanguageCase{{"iw"}, "es", "es"}));

TEST_F(PreferencesTest, TheDeviceLanguageFoundOnceStaysForTheProcess) {
    locales = {"fr_FR"};
    EXPECT_EQ(prefs().displayLanguage(), "fr");
    // The change goes unnoticed because the first answer is kept. A language set through the
    // setter still replaces it.
    locales = {"de_DE"};
    EXPECT_EQ(prefs().displayLanguage(), "fr");
    prefs().setDisplayLanguage("it");
    EXPECT_EQ(prefs().displayLanguage(), "it");
}

TEST_F(PreferencesTest, ATypedReadAfterTheFirstIsAnsweredFromTheCache) {
    storeFile({{"referenceLap", "lastLap"}});
    EXPECT_EQ(prefs().referenceLap(), ReferenceLapType::lastLap);
    // Writes to the box directly and so bypasses the setter. The typed getter keeps its cached
    // value, which is why a change meant for readers of this store has to go through the setter.
    prefs().storage().put("referenceLap", "bestLap");
    EXPECT_EQ(prefs().referenceLap(), ReferenceLapType::lastLap);
}

// The setter has to update the cached value before the box calls its listeners; in the other order
// each call would hear the previous value. The list is compared without a flush, so the listeners
// must also have run by the time each setter returns.
TEST_F(PreferencesTest, AKeyListenerReadsTheNewValueThroughTheGetter) {
    std::vector<bool> heard;
    auto subscription = prefs().storage().listen(
        "udpForwarding", [&](const std::optional<Json>&) { heard.push_back(prefs().udpForwarding()); });
    prefs().setUdpForwarding(true);
    prefs().setUdpForwarding(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// Settings read outside the cache -----------------------------------------------

struct BindingsCase {
    std::string name;
    // With nullopt the file is not created at all, while an empty string creates a file of zero
    // bytes. The two are separate cases.
    std::optional<std::string> file;
    std::optional<std::string> backup;
    std::optional<std::string> reads;
    friend void PrintTo(const BindingsCase& c, std::ostream* os) { *os << c.name; }
};

class InputBindingsJson : public PreferencesTest, public testing::WithParamInterface<BindingsCase> {};

// The search moves on whenever a place has no usable text, even if the file itself is valid JSON.
// That is more lenient than valueOnDisk(), which stops at a file it can parse.
TEST_P(InputBindingsJson, IsReadFromTheFileThenTheBackupThenTheBox) {
    if (GetParam().file) {
        writeFile("SharedPreferences.json", *GetParam().file);
    }
    if (GetParam().backup) {
        writeFile("SharedPreferences.bak", *GetParam().backup);
    }
    EXPECT_EQ(prefs().inputBindingsJson(), GetParam().reads);
}

// In the damaged case the raw string ends right after "[1", so the file breaks off inside a JSON
// text and cannot be parsed. An empty text, or an array in place of a text, also sends the search
// to the backup, which gives "[2]".
INSTANTIATE_TEST_SUITE_P(
    Files, InputBindingsJson,
    testing::Values(BindingsCase{"FileFirst", R"({"inputBindingsJson":"[1]"})",
                                 R"({"inputBindingsJson":"[2]"})", "[1]"},
                    BindingsCase{"EmptyInFileFallsToBackup", R"({"inputBindingsJson":""})",
                                 R"({"inputBindingsJson":"[2]"})", "[2]"},
                    BindingsCase{"DamagedFileFallsToBackup", R"({"inputBindingsJson":"[1)",
                                 R"({"inputBindingsJson":"[2]"})", "[2]"},
                    BindingsCase{"EmptyFileFallsToBackup", "", R"({"inputBindingsJson":"[2]"})", "[2]"},
                    BindingsCase{"NoTextInFileFallsToBackup", R"({"inputBindingsJson":[1]})",
                                 R"({"inputBindingsJson":"[2]"})", "[2]"},
                    BindingsCase{"OnlyTheBackup", std::nullopt, R"({"inputBindingsJson":"[2]"})", "[2]"},
                    BindingsCase{"NeitherHoldsOne", R"({"overlay":true})", "{}", std::nullopt},
                    BindingsCase{"NoFiles", std::nullopt, std::nullopt, std::nullopt}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(PreferencesTest, InputBindingsWrittenByTheOtherProcessAreSeen) {
    auto main = openStore();
    // Asking before the other store writes proves that an earlier answer of "none" is not kept in
    // a cache.
    EXPECT_EQ(main->inputBindingsJson(), std::nullopt);

    auto overlay = openStore();
    overlay->setInputBindingsJson(R"([{"action":"toggleOverlay"}])");
    overlay->storage().flush();
    EXPECT_EQ(main->inputBindingsJson(), R"([{"action":"toggleOverlay"}])");
}

struct OnDiskCase {
    std::string name;
    std::optional<std::string> file;
    std::optional<std::string> backup;
    // nullopt means that no value was found, which differs from Json(""), a stored empty text.
    std::optional<Json> reads;
    friend void PrintTo(const OnDiskCase& c, std::ostream* os) { *os << c.name; }
};

class ValueOnDisk : public PreferencesTest, public testing::WithParamInterface<OnDiskCase> {};

// The backup counts when the file is absent or cannot be parsed. A readable file without the key
// settles the matter, so an old value in the backup does not come back.
TEST_P(ValueOnDisk, IsTheFilesMemberElseTheBackupsWhenTheFileCannotBeRead) {
    if (GetParam().file) {
        writeFile("SharedPreferences.json", *GetParam().file);
    }
    if (GetParam().backup) {
        writeFile("SharedPreferences.bak", *GetParam().backup);
    }
    EXPECT_EQ(prefs().valueOnDisk("selectedShiftProfile"), GetParam().reads);
}

// Values come back undecoded: the empty text stays a value and the number 7 stays a number,
// although the typed getter for this key would turn both into no profile.
INSTANTIATE_TEST_SUITE_P(Files, ValueOnDisk,
                         testing::Values(OnDiskCase{"TheFilesText", R"({"selectedShiftProfile":"abc"})",
                                                    R"({"selectedShiftProfile":"old"})", Json("abc")},
                                         OnDiskCase{"TheEmptyTextIsAValue", R"({"selectedShiftProfile":""})",
                                                    R"({"selectedShiftProfile":"old"})", Json("")},
                                         OnDiskCase{"AValueOfAnotherTypeAsItStands",
                                                    R"({"selectedShiftProfile":7})", std::nullopt, Json(7)},
                                         OnDiskCase{"AFileWithoutTheKeyHoldsNone", R"({"overlay":true})",
                                                    R"({"selectedShiftProfile":"old"})", std::nullopt},
                                         OnDiskCase{"AHalfWrittenFileFallsToTheBackup",
                                                    R"({"selectedShiftProfile":"ab)",
                                                    R"({"selectedShiftProfile":"old"})", Json("old")},
                                         OnDiskCase{"AMissingFileFallsToTheBackup", std::nullopt,
                                                    R"({"selectedShiftProfile":"old"})", Json("old")},
                                         OnDiskCase{"NoFiles", std::nullopt, std::nullopt, std::nullopt}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(PreferencesTest, ValueOnDiskFollowsTheOtherProcessAndPrefersItsOwnUnwrittenChange) {
    auto main = openStore();
    auto overlay = openStore();
    main->setSelectedShiftProfile("first");
    main->storage().flush();
    // The overlay store has not written anything itself, so its answer has to come from the file;
    // the read after the second flush shows that the first answer is not reused.
    EXPECT_EQ(overlay->valueOnDisk("selectedShiftProfile"), Json("first"));
    main->setSelectedShiftProfile("second, a longer text");
    main->storage().flush();
    EXPECT_EQ(overlay->valueOnDisk("selectedShiftProfile"), Json("second, a longer text"));
    main->setReferenceLap(ReferenceLapType::lastLap);
    main->storage().flush();
    // A different key is asked for after yet another write, so the content read for the profile
    // must not be used again either. The writing store and the other one have to agree.
    EXPECT_EQ(overlay->valueOnDisk("referenceLap"), Json("lastLap"));
    EXPECT_EQ(main->valueOnDisk("referenceLap"), Json("lastLap"));
}

TEST_F(PreferencesTest, AFileLargerThanTheLimitIsNotParsedAndIsReported) {
    std::string big = R"({"selectedShiftProfile":"abc","pad":")";
    // The padding alone is as long as the limit, so the JSON around it takes the file over. The
    // text stays valid JSON, which leaves its size as the one reason to refuse it.
    big.append(SharedPreferences::kLargestBoxFileRead, 'x');
    big += R"("})";
    writeFile("SharedPreferences.json", big);
    // With no backup in the folder the result is no value, even though the key stands at the start
    // of the file.
    EXPECT_EQ(prefs().valueOnDisk("selectedShiftProfile"), std::nullopt);
    EXPECT_FALSE(reporter->exceptions().empty());
}

struct SwitchCase {
    std::string name;
    std::optional<std::string> file;
    std::optional<std::string> backup;
    bool reads;
    friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }
};

class HotkeysEnabledOnDisk : public PreferencesTest, public testing::WithParamInterface<SwitchCase> {};

// Follows the same order as valueOnDisk() but ends in a plain yes or no, with true when neither
// place decides.
TEST_P(HotkeysEnabledOnDisk, IsTheFilesElseTheBackupsWhenTheFileCannotBeRead) {
    if (GetParam().file) {
        writeFile("SharedPreferences.json", *GetParam().file);
    }
    if (GetParam().backup) {
        writeFile("SharedPreferences.bak", *GetParam().backup);
    }
    EXPECT_EQ(prefs().hotkeysEnabledOnDisk(), GetParam().reads);
}

// A readable file without the switch gives true even though the backup says false. A file cut off
// in the middle of "false" cannot be parsed, so there the backup's false counts. The text "no" is
// not converted and gives the default.
INSTANTIATE_TEST_SUITE_P(
    Files, HotkeysEnabledOnDisk,
    testing::Values(
        SwitchCase{"OffInTheFile", R"({"hotkeysEnabled":false})", R"({"hotkeysEnabled":true})", false},
        SwitchCase{"AFileWithoutItIsTheDefault", R"({"overlay":true})", R"({"hotkeysEnabled":false})", true},
        SwitchCase{"ADamagedFileFallsToTheBackup", R"({"hotkeysEnabled":fal)", R"({"hotkeysEnabled":false})",
                   false},
        SwitchCase{"NoYesNoIsTheDefault", R"({"hotkeysEnabled":"no"})", std::nullopt, true},
        SwitchCase{"NoFiles", std::nullopt, std::nullopt, true}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(PreferencesTest, TheSwitchTheOtherProcessStoredIsSeenPastTheCache) {
    auto overlay = openStore();
    EXPECT_TRUE(overlay->hotkeysEnabled()); // cached from now on
    auto main = openStore();
    main->setHotkeysEnabled(false);
    EXPECT_FALSE(main->hotkeysEnabledOnDisk()); // its own, before it is on the disk
    main->storage().flush();
    EXPECT_FALSE(overlay->hotkeysEnabledOnDisk());
    // The ordinary getter still gives the value cached at the start. Code that has to follow the
    // other process must therefore ask hotkeysEnabledOnDisk().
    EXPECT_TRUE(overlay->hotkeysEnabled());
}

TEST_F(PreferencesTest, InputBindingsJustSavedAreReadBackBeforeTheyReachTheDisk) {
    storeFile({{"inputBindingsJson", "[1]"}});
    auto& p = prefs();
    EXPECT_EQ(p.inputBindingsJson(), "[1]");
    {
        // Another process's write holds the box's lock: this one waits.
        const FileLock busy(folder / "SharedPreferences.lock");
        // The setter has to return although the lock is taken, otherwise the test would hang here.
        // Until the lock is free the new value exists in this store alone, and the file keeps
        // "[1]".
        p.setInputBindingsJson("[2]");
        EXPECT_EQ(p.inputBindingsJson(), "[2]");
        EXPECT_EQ(fileJson()["inputBindingsJson"], "[1]");
        // A pending empty text means no bindings. The search must not go on to the file, whose
        // outdated "[1]" would otherwise reappear.
        p.setInputBindingsJson("");
        EXPECT_EQ(p.inputBindingsJson(), std::nullopt);
        p.setInputBindingsJson("[3]");
        EXPECT_EQ(p.inputBindingsJson(), "[3]");
    }
    // Comes after the block on purpose: the write needs the lock that was held there. Of the three
    // pending values, the last one is what ends up in the file.
    p.storage().flush();
    EXPECT_EQ(fileJson()["inputBindingsJson"], "[3]");
    EXPECT_EQ(p.inputBindingsJson(), "[3]");
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(PreferencesTest, InputBindingsOnlyInTheBoxAreReadFromTheBox) {
    storeFile({{"inputBindingsJson", "[3]"}});
    auto& p = prefs();
    p.storage(); // loads the box
    // Replaces the file once the box holds its content. With no key in the file and no backup, the
    // box is the last place left to look.
    writeFile("SharedPreferences.json", "{}");
    EXPECT_EQ(p.inputBindingsJson(), "[3]");
}

TEST_F(PreferencesTest, AnUnreadableSettingsFileFallsToTheBackupForTheBindings) {
    // A directory under the file's name makes reading fail with an error, which is reported,
    // unlike a file that is simply absent. The repeated read checks that the report is made once.
    std::filesystem::create_directories(folder / "SharedPreferences.json");
    writeFile("SharedPreferences.bak", R"({"inputBindingsJson":"[2]"})");
    EXPECT_EQ(prefs().inputBindingsJson(), "[2]");
    EXPECT_EQ(prefs().inputBindingsJson(), "[2]");
    EXPECT_EQ(reporter->preferenceReports("inputBindingsJson"), 1u);
}

struct SyncCase {
    Json stored;
    std::optional<std::string> reads; // as ISO 8601 UTC
    // Whether a report naming the key is expected. Just a value that is neither text nor null
    // brings one about.
    bool reported;
    friend void PrintTo(const SyncCase& c, std::ostream* os) { *os << c.stored.dump(); }
};

class LeaderboardLastSync : public PreferencesTest, public testing::WithParamInterface<SyncCase> {};

TEST_P(LeaderboardLastSync, IsTheStoredTimeOrNone) {
    storeFile({{"leaderboardLastSync", GetParam().stored}});
    const auto time = prefs().leaderboardLastSync();
    // Compares formatted text, so a failure prints a readable time and an absent time compares
    // equal to an absent expectation.
    EXPECT_EQ(time ? std::optional(formatIso8601Utc(*time)) : std::nullopt, GetParam().reads);
    EXPECT_EQ(reporter->preferenceReports("leaderboardLastSync"), GetParam().reported ? 1u : 0u);
}

// Times are converted to UTC with milliseconds: 16:05:07 at +02:00 becomes 14:05:07.000Z. Text
// that is not a time reads as none without a report, while a number is a wrong type and is
// reported.
INSTANTIATE_TEST_SUITE_P(
    Stored, LeaderboardLastSync,
    testing::Values(SyncCase{"2025-03-09T14:05:07.250Z", "2025-03-09T14:05:07.250Z", false},
                    SyncCase{"2025-03-09T16:05:07+02:00", "2025-03-09T14:05:07.000Z", false},
                    SyncCase{"yesterday", std::nullopt, false}, SyncCase{"", std::nullopt, false},
                    SyncCase{nullptr, std::nullopt, false}, SyncCase{1741529107, std::nullopt, true}));

TEST_F(PreferencesTest, TheLeaderboardSyncTimeIsStoredAsIsoTextOnDisk) {
    const auto time = *parseIso8601("2025-03-09T14:05:07.250Z");
    // Waiting on the returned result takes the place of a flush, so the file can be examined right
    // after it.
    prefs().setLeaderboardLastSync(time).get();
    EXPECT_EQ(fileJson()["leaderboardLastSync"], "2025-03-09T14:05:07.250Z");
    EXPECT_EQ(prefs().leaderboardLastSync(), time);
}

// The key is "connection." followed by the game's name. The value is a text that itself contains
// JSON, and it has to come back character for character.
TEST_F(PreferencesTest, ConnectionSettingsLiveUnderTheGamesKey) {
    EXPECT_EQ(SharedPreferences::connectionSettingsKey(GameId::f125), "connection.f125");
    EXPECT_EQ(SharedPreferences::connectionSettingsKey(GameId::projectMotorRacing),
              "connection.projectMotorRacing");
    storeFile({{"connection.f125", R"({"gameId":"f125","port":20777})"}});
    EXPECT_EQ(prefs().getConnectionSettingsJson(GameId::f125), R"({"gameId":"f125","port":20777})");
    EXPECT_EQ(prefs().getConnectionSettingsJson(GameId::lmu), std::nullopt);

    prefs().setConnectionSettingsJson(GameId::lmu, R"({"gameId":"lmu","port":0})");
    EXPECT_EQ(prefs().getConnectionSettingsJson(GameId::lmu), R"({"gameId":"lmu","port":0})");
    prefs().storage().flush();
    EXPECT_EQ(fileJson()["connection.lmu"], R"({"gameId":"lmu","port":0})");
}

TEST_F(PreferencesTest, ConnectionSettingsOfTheWrongTypeReadAsNoneAndAreReportedOnce) {
    // The settings are stored as a JSON object instead of a text that contains one. The getter
    // does not convert it, and the second read adds no further report.
    storeFile({{"connection.f125", {{"gameId", "f125"}}}});
    EXPECT_EQ(prefs().getConnectionSettingsJson(GameId::f125), std::nullopt);
    EXPECT_EQ(prefs().getConnectionSettingsJson(GameId::f125), std::nullopt);
    EXPECT_EQ(reporter->preferenceReports("connection.f125"), 1u);
}

// Two processes and failing writes ------------------------------------------------

TEST_F(PreferencesTest, TwoStoresOnOneBoxKeepBothWrites) {
    storeFile({{"autoSync", true}});
    auto main = openStore();
    auto overlay = openStore();
    // Both stores load the box before either writes, so each holds a copy that lacks the other's
    // later changes.
    EXPECT_TRUE(main->autoSync());
    EXPECT_TRUE(overlay->autoSync());

    main->setConnectionSettingsJson(GameId::f125, R"({"gameId":"f125","port":20778})");
    main->setSpeedUnits(SpeedUnit::kilometer);
    main->storage().flush();
    // A flush has to add its own changes to what is on disk. If the overlay wrote its whole copy,
    // the speed units would be lost here, and the main store's last flush would drop the radar
    // overlay and the profile.
    overlay->setRadarOverlay(false);
    overlay->setSelectedShiftProfile("65f0c0ffee");
    overlay->storage().flush();
    main->setAutoSync(false);
    main->storage().flush();

    auto later = openStore();
    EXPECT_EQ(later->getConnectionSettingsJson(GameId::f125), R"({"gameId":"f125","port":20778})");
    EXPECT_EQ(later->speedUnits(), SpeedUnit::kilometer);
    EXPECT_FALSE(later->radarOverlay());
    EXPECT_EQ(later->selectedShiftProfile(), "65f0c0ffee");
    EXPECT_FALSE(later->autoSync());
}

TEST_F(PreferencesTest, AFailedDiskWriteIsReportedAndTheValueStaysReadable) {
    auto& p = prefs();
    // Loads the box while the path is still free, so that the failure below hits the write and not
    // the load.
    p.storage();
    // A directory that is not empty cannot be replaced by a file, which makes the write fail on
    // any platform without changing permissions.
    std::filesystem::create_directories(folder / "SharedPreferences.json" / "blocker");
    p.setAutoRecord(false);
    EXPECT_THROW(p.storage().flush(), FileError);
    EXPECT_GE(reporter->reportsWith("box", "name", "SharedPreferences"), 1u);
    // The failed write does not take the value back: this store goes on with false although the
    // disk never received it.
    EXPECT_FALSE(p.autoRecord());
}

TEST_F(PreferencesTest, AValueTheBoxRefusesIsReportedAndChangesNothing) {
    storeFile({{"displayLanguage", "de"}});
    EXPECT_EQ(prefs().displayLanguage(), "de");
    // This single byte is not valid UTF-8 and so cannot be stored as JSON text. The setter reports
    // that under the key instead of throwing, and the cached "de" must stay.
    prefs().setDisplayLanguage("\xff");
    EXPECT_EQ(reporter->preferenceReports("displayLanguage"), 1u);
    EXPECT_EQ(prefs().displayLanguage(), "de");
    // JSON has no form for infinity, so the whole map is refused. Nothing was stored before, so
    // the getter goes on giving the default size.
    prefs().setWindowSize({{"width", std::numeric_limits<double>::infinity()}});
    EXPECT_EQ(reporter->preferenceReports("windowSize"), 1u);
    EXPECT_EQ(prefs().windowSize(), (DoubleMap{{"width", 1024.0}, {"height", 768.0}}));
}

} // namespace
} // namespace halvex::model
