// The stored form of every setting, written out by hand: the key it is stored
// under, the JSON type stored there, what a fresh installation reads and
// whether the first typed read preloads it. The settings files users already
// have depend on each of these; this table changes only with a migration.

#include "model/file_io.h"
#include "model/settings_table.h"
#include "model/shared_preferences.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace halvex::model {
namespace {

using Json = nlohmann::ordered_json;
using P = SharedPreferences;
using Read = std::function<std::string(P&)>;
using Write = std::function<void(P&)>;

std::string text(const P::DoubleMap& map) {
    std::string out;
    for (const auto& [name, value] : map) {
        out += name + "=" + Json(value).dump() + " ";
    }
    return out;
}
// Shows a missing value as the word null, the form the table uses for getters that have no default
// to give.
std::string text(const std::optional<std::string>& value) {
    return value ? *value : "null";
}
std::string text(bool value) {
    return value ? "true" : "false";
}
// Gives the enumerator's name in the code, which can differ from the text in the file.
template <typename E>
std::string nameText(E value) {
    return std::string(enumName(value));
}

// One row drives the four StoredSetting tests below. A test whose accessor is empty in the row is
// skipped, so a key without getter or setter still takes part in the others.
struct StoredKey {
    const char* key;
    // The JSON type a stored value has (Json::type_name()).
    const char* jsonType;
    // What a fresh installation reads, as text; null for a key without getter.
    Read read;
    // May be empty only where `read` is empty too: the default test skips on a missing getter and
    // otherwise dereferences this unchecked.
    std::optional<std::string> fallback;
    // A stored value of the key's type and what the getter reads for it.
    Json sample;
    // Kept apart from `sample` because the two can differ: dashboardStyle is stored as
    // \"spc_iracing\" and read as the enumerator spcIRacing.
    std::string sampleReads;
    // Writes `sample` through the setter; null for a key without setter.
    Write write;
    // True when a first typed read of some other key also loads this one; AFirstTypedRead's
    // counterpart below tells it from the error reports.
    bool preloaded;
    friend void PrintTo(const StoredKey& c, std::ostream* os) { *os << c.key; }
};

// Builds the row of a boolean setting, with the opposite of its default as sample. For overlay,
// default true, the sample is false, it reads as \"false\" and the setter is called with false.
StoredKey boolKey(const char* key, bool (P::*get)(), void (P::*set)(bool), bool fallback, bool preloaded) {
    Write write;
    // A lambda around a null setter would still make `write` non-empty, and the test would call
    // through the null pointer instead of skipping.
    if (set != nullptr) {
        write = [set, fallback](P& p) { (p.*set)(!fallback); };
    }
    return {key,
            "boolean",
            [get](P& p) { return text((p.*get)()); },
            text(fallback),
            !fallback,
            text(!fallback),
            write,
            preloaded};
}

// Builds the row of a key that is stored but has no getter or setter here. Only the preload test
// runs for it, and it uses the sample just to choose a value of another type.
StoredKey noAccessor(const char* key, const char* jsonType, Json sample) {
    return {key, jsonType, nullptr, std::nullopt, std::move(sample), "", nullptr, true};
}

// The settings as they are stored today.
const StoredKey kStoredKeys[] = {
    boolKey("hotkeysEnabled", &P::hotkeysEnabled, &P::setHotkeysEnabled, true, true),
    boolKey("udpForwarding", &P::udpForwarding, &P::setUdpForwarding, false, true),
    boolKey("overlay", &P::overlay, &P::setOverlay, true, true),
    boolKey("autoOverlay", &P::autoOverlay, nullptr, true, true),
    boolKey("rpmLights", &P::rpmLights, &P::setRpmLights, true, true),
    boolKey("autoRecord", &P::autoRecord, &P::setAutoRecord, true, true),
    boolKey("autoFullScreen", &P::autoFullScreen, &P::setAutoFullScreen, true, true),
    boolKey("flashFullScreen", &P::flashFullScreen, &P::setFlashFullScreen, false, true),
    boolKey("noFlashDashboard", &P::noFlashDashboard, &P::setNoFlashDashboard, false, true),
    boolKey("optimalShiftSound", &P::optimalShiftSound, &P::setOptimalShiftSound, false, true),
    boolKey("boxBoxSound", &P::boxBoxSound, &P::setBoxBoxSound, true, true),
    boolKey("optInTracking", &P::optInTracking, &P::setOptInTracking, true, true),
    boolKey("autoBackup", &P::autoBackup, &P::setAutoBackup, true, true),
    boolKey("autoSync", &P::autoSync, &P::setAutoSync, false, true),
    boolKey("windowMaximized", &P::windowMaximized, &P::setWindowMaximized, true, true),
    boolKey("accelerometerOverlay", &P::accelerometerOverlay, &P::setAccelerometerOverlay, true, true),
    boolKey("raceNotificationsOverlay", &P::raceNotificationsOverlay, &P::setRaceNotificationsOverlay, true,
            true),
    boolKey("overlayMenuWidget", &P::overlayMenuWidget, &P::setOverlayMenuWidget, true, true),
    boolKey("deltaBarWidget", &P::deltaBarWidget, &P::setDeltaBarWidget, true, true),
    boolKey("miniDashboardOverlay", &P::miniDashboardOverlay, &P::setMiniDashboardOverlay, true, true),
    boolKey("telemetryGraphOverlay", &P::telemetryGraphOverlay, &P::setTelemetryGraphOverlay, true, true),
    boolKey("deltaWidgetOverlay", &P::deltaWidgetOverlay, &P::setDeltaWidgetOverlay, true, true),
    boolKey("startingRaceInputsOverlay", &P::startingRaceInputsOverlay, &P::setStartingRaceInputsOverlay,
            true, true),
    boolKey("lapTimesWidgetOverlay", &P::lapTimesWidgetOverlay, &P::setLapTimesWidgetOverlay, true, true),
    boolKey("radarOverlay", &P::radarOverlay, &P::setRadarOverlay, true, false),
    boolKey("autoDetectGame", &P::autoDetectGame, &P::setAutoDetectGame, true, false),
    boolKey("persistenceDebugLogging", &P::persistenceDebugLogging, &P::setPersistenceDebugLogging, false,
            false),
    noAccessor("manualShiftLights", "boolean", true),
    noAccessor("strategyWidgetOverlay", "boolean", false),
    noAccessor("redLine", "number", 7500.0),
    noAccessor("shiftLight", "number", 7000.0),
    noAccessor("lastRequestDate", "string", "2024-06-10T12:00:00.000Z"),
    {"speedUnits", "string", [](P& p) { return nameText(p.speedUnits()); }, "miles", "kilometer", "kilometer",
     [](P& p) { p.setSpeedUnits(SpeedUnit::kilometer); }, true},
    {"tempUnits", "string", [](P& p) { return nameText(p.tempUnits()); }, "fahrenheit", "celsius", "celsius",
     [](P& p) { p.setTempUnits(TempUnit::celsius); }, true},
    {"referenceLap", "string", [](P& p) { return nameText(p.referenceLap()); }, "bestLap", "lastLap",
     "lastLap", [](P& p) { p.setReferenceLap(ReferenceLapType::lastLap); }, true},
    {"refreshRate", "string", [](P& p) { return nameText(p.refreshRate()); }, "hz60", "hz30", "hz30",
     [](P& p) { p.setRefreshRate(HXRefreshRate::hz30); }, true},
    {"autoStopRecordingTime", "string", [](P& p) { return nameText(p.autoStopRecordingTime()); },
     "twoMinutes", "off", "off", [](P& p) { p.setAutoStopRecordingTime(AutoStopRecordingTime::off); }, true},
    {"dashboardStyle", "string", [](P& p) { return nameText(p.dashboardStyle()); }, "modern", "spc_iracing",
     "spcIRacing", [](P& p) { p.setDashboardStyle(DashboardStyle::spcIRacing); }, false},
    {"displayLanguage", "string", [](P& p) { return p.displayLanguage(); }, "en", "de", "de",
     [](P& p) { p.setDisplayLanguage("de"); }, true},
    {"updPort", "string", [](P& p) { return p.updPort(); }, "5300", "5400", "5400", nullptr, true},
    {"selectedShiftProfile", "string", [](P& p) { return text(p.selectedShiftProfile()); }, "null",
     "65f0c0ffee0000000000beef", "65f0c0ffee0000000000beef",
     [](P& p) { p.setSelectedShiftProfile("65f0c0ffee0000000000beef"); }, true},
    {"dashboardTheme", "string", [](P& p) { return text(p.dashboardTheme()); }, "null", "dark", "dark",
     nullptr, true},
    {"activeConnectionGameId", "string", [](P& p) { return p.activeConnectionGameId(); }, "forzaMotorsport",
     "f125", "f125", [](P& p) { p.setActiveConnectionGameId("f125"); }, false},
    {"windowSize", "object", [](P& p) { return text(p.windowSize()); }, "height=768.0 width=1024.0 ",
     Json{{"height", 720.0}, {"width", 1280.0}}, "height=720.0 width=1280.0 ",
     [](P& p) {
         // Width comes first here, yet the getter's text names height first: the order of
         // insertion must not show in what is read.
         p.setWindowSize({{"width", 1280.0}, {"height", 720.0}});
     },
     true},
    {"windowPosition", "object", [](P& p) { return text(p.windowPosition()); }, "x=-1.0 y=-1.0 ",
     Json{{"x", 40.0}, {"y", 30.0}}, "x=40.0 y=30.0 ",
     [](P& p) {
         p.setWindowPosition({{"x", 40.0}, {"y", 30.0}});
     },
     true},
    {"plannedStrategyCompounds", "array", [](P& p) { return Json(p.plannedStrategyCompounds()).dump(); },
     "[]", Json{"soft", "hard"}, R"(["soft","hard"])",
     [](P& p) {
         p.setPlannedStrategyCompounds({"soft", "hard"});
     },
     true},
    {"inputBindingsJson", "string", [](P& p) { return text(p.inputBindingsJson()); }, "null", "[]", "[]",
     [](P& p) { p.setInputBindingsJson("[]"); }, false},
    {"leaderboardLastSync", "string",
     [](P& p) {
         // The time is an optional; nothing stored becomes \"null\", as in text() above, and a
         // stored time is formatted back to the text in the file.
         const auto time = p.leaderboardLastSync();
         return time ? formatIso8601Utc(*time) : std::string("null");
     },
     "null", "2024-06-10T12:00:00.000Z", "2024-06-10T12:00:00.000Z",
     [](P& p) { p.setLeaderboardLastSync(*parseIso8601("2024-06-10T12:00:00.000Z")); }, false},
    {"connection.f125", "string", [](P& p) { return text(p.getConnectionSettingsJson(GameId::f125)); },
     "null", R"({"port":20777})", R"({"port":20777})",
     [](P& p) { p.setConnectionSettingsJson(GameId::f125, R"({"port":20777})"); }, false},
};

// Every test gets its own folder and reporter. The usual order is to write the file, then open the
// store, then look at the reads or reports; the store is a local of the test, so it is gone before
// the folder is.
class StoredSetting : public testing::TestWithParam<StoredKey> {
protected:
    // Replaces the whole settings file. The stream is a temporary, so it is closed when the
    // statement ends and the bytes are there before a store opens the file.
    void storeFile(const Json& object) {
        std::ofstream(folder / "SharedPreferences.json", std::ios::binary) << object.dump();
    }
    // A file that cannot be read gives a null value, which equals none of the expected objects, so
    // the comparison fails with a readable message.
    Json fileJson() {
        const auto bytes = readWholeFile(folder / "SharedPreferences.json");
        return bytes ? Json::parse(*bytes) : Json();
    }
    std::unique_ptr<P> openStore() {
        auto options = test_support::settingsInFolder(folder.path(), reporter);
        // Fixes the device language, since the default of displayLanguage is expected to be \"en\"
        // on whatever machine runs the tests.
        options.deviceLocales = [] { return std::vector<std::string>{"en_US.UTF-8"}; };
        return std::make_unique<P>(std::move(options));
    }

    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
};

TEST_P(StoredSetting, AFreshInstallationReadsTheDefault) {
    if (!GetParam().read) {
        GTEST_SKIP() << "no getter";
    }
    auto p = openStore();
    // No file was written, so the value can come only from the default; the next check makes sure
    // that a missing file is not reported as an error.
    EXPECT_EQ(GetParam().read(*p), *GetParam().fallback);
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_P(StoredSetting, AStoredValueOfItsTypeIsRead) {
    if (!GetParam().read) {
        GTEST_SKIP() << "no getter";
    }
    // Checks the row itself first: a sample of the wrong type would make the read below test
    // something else.
    ASSERT_STREQ(GetParam().sample.type_name(), GetParam().jsonType);
    storeFile({{GetParam().key, GetParam().sample}});
    auto p = openStore();
    EXPECT_EQ(GetParam().read(*p), GetParam().sampleReads);
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_P(StoredSetting, TheSetterStoresUnderTheKeyWithItsType) {
    if (!GetParam().write) {
        GTEST_SKIP() << "no setter";
    }
    auto p = openStore();
    GetParam().write(*p);
    // The comparison reads the file and not the store, so the written value has to be on disk
    // first.
    p->storage().flush();
    // Compares the whole file: a setter that also wrote defaults or a second key would fail here.
    EXPECT_EQ(fileJson(), Json({{GetParam().key, GetParam().sample}}));
}

TEST_P(StoredSetting, TheFirstTypedReadPreloadsItOrLeavesIt) {
    // A value of another type under a preloaded key fails the preload, which
    // is reported without a key; a key read on its own fails only its reads.
    const Json otherType = GetParam().sample.is_string() ? Json(12) : Json("text");
    // The value has a type the key cannot take: the number 12 where the sample is a string,
    // otherwise the string \"text\".
    storeFile({{GetParam().key, otherType}});
    auto p = openStore();
    // The read must be of a key other than the row's, so that a report can come only from the
    // preload. autoSync serves for all rows but its own, which uses autoBackup.
    if (std::string_view(GetParam().key) == "autoSync") {
        (void)p->autoBackup();
    } else {
        (void)p->autoSync();
    }
    // For overlay, which is preloaded, one report without context is expected; for radarOverlay,
    // which is read on its own, none, because nothing here reads it.
    EXPECT_EQ(reporter->reportsWithoutContext(), GetParam().preloaded ? 1u : 0u);
}

// Names each test after its key. GoogleTest does not allow a dot in a test name, so
// connection.f125 becomes connectionf125.
INSTANTIATE_TEST_SUITE_P(Keys, StoredSetting, testing::ValuesIn(kStoredKeys),
                         [](const testing::TestParamInfo<StoredKey>& row) {
                             std::string name = row.param.key;
                             std::erase(name, '.');
                             return name;
                         });

} // namespace
} // namespace halvex::model

namespace halvex::model {
namespace {

TEST(SettingsTable, KeysAreUniqueAndEachDefaultIsAnAllowedValueOfItsType) {
    std::set<std::string_view> keys;
    for (const auto& spec : settingSpecs()) {
        // insert() reports false in `second` for a key already seen, which is how a duplicate
        // shows up.
        EXPECT_TRUE(keys.insert(spec.key).second) << spec.key;
        // Compares addresses: the lookup has to return this very entry, so no other entry may
        // answer for its key.
        EXPECT_EQ(findSettingSpec(spec.key), &spec) << spec.key;
        if (!spec.allowedValues.empty()) {
            // Stops the test before get<std::string>() below, which throws for a value that is not
            // a string.
            ASSERT_TRUE(spec.fallback.is_string()) << spec.key;
            EXPECT_NE(std::ranges::find(spec.allowedValues, spec.fallback.get<std::string>()),
                      spec.allowedValues.end())
                << spec.key;
        }
        // What is read directly is never cached, so it is not preloaded.
        EXPECT_EQ(spec.source == SettingSource::Direct, spec.access == SettingAccess::Special) << spec.key;
    }
    // Keys that start with \"connection.\" share one entry, whichever game follows the dot.
    EXPECT_EQ(findSettingSpec("connection.lmu"), findSettingSpec("connection."));
    // One letter longer than autoRecord: an ordinary key must match as a whole, not as a prefix.
    EXPECT_EQ(findSettingSpec("autoRecords"), nullptr);
}

// Writes through the table entry and reads through the typed getter, so both have to work on the
// same stored value.
TEST(SettingsTable, AnEnumerationTakesOnlyItsNames) {
    test_support::TempFolder folder;
    auto reporter = std::make_shared<test_support::RecordingCrashReporter>();
    P prefs(test_support::settingsInFolder(folder.path(), reporter));
    const auto* speed = findSettingSpec("speedUnits");
    ASSERT_NE(speed, nullptr);
    // The comparison covers the order of the names as well as the names.
    EXPECT_EQ(speed->allowedValues, (std::vector<std::string>{"kilometer", "miles"}));
    // Names are case-sensitive. A refused write returns false and leaves the earlier value, here
    // still the default miles.
    EXPECT_FALSE(speed->write(prefs, "Kilometer"));
    EXPECT_EQ(prefs.speedUnits(), SpeedUnit::miles);
    EXPECT_TRUE(speed->write(prefs, "kilometer"));
    EXPECT_EQ(prefs.speedUnits(), SpeedUnit::kilometer);
}

} // namespace
} // namespace halvex::model
