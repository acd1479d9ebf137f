/*
 * Checks how preference values turn into the rows of a settings list, and how a changed setting is
 * stored and read back. Rows come from preferenceRows, whose flag picks the desktop or the phone
 * set; switchPreference gives the JSON a switch stores, and applyPreference takes stored JSON back
 * into the values. The picker tests cover the choice lists and the entry that is marked. Two tests
 * reach rows by index, so they depend on the row order that the first test pins down.
 */
#include "shell/preference_rows.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::shell {
namespace {

using Json = nlohmann::ordered_json;
using model::AutoStopRecordingTime;
using model::HXRefreshRate;

// The views copy no text. The callers pass a temporary vector, which lives to the end of the
// EXPECT_EQ statement, so compare the result there rather than storing it.
std::vector<std::string_view> keysOf(const std::vector<PreferenceRow>& rows) {
    std::vector<std::string_view> keys;
    for (const auto& row : rows) {
        keys.push_back(row.key);
    }
    return keys;
}

TEST(PreferenceRows, EachUiModeShowsItsRowsInOrder) {
    // These seven rows open both lists, so indexes 0 to 6 mean the same row in either mode: 2 is
    // speedUnits, 3 is tempUnits, 5 is autoStopRecordingTime.
    const std::vector<std::string_view> common{"refreshRate",      "displayLanguage", "speedUnits",
                                               "tempUnits",        "autoRecord",      "autoStopRecordingTime",
                                               "optimalShiftSound"};
    auto desktop = common;
    // The overlay row lands at index 7 and exists in the desktop list only.
    desktop.push_back("overlay");
    auto phone = common;
    phone.insert(phone.end(),
                 {"autoFullScreen", "flashFullScreen", "noFlashDashboard", "rpmLights", "boxBoxSound"});

    EXPECT_EQ(keysOf(preferenceRows({}, false)), desktop);
    EXPECT_EQ(keysOf(preferenceRows({}, true)), phone);
}

TEST(PreferenceRows, PickerRowsShowTheirValuesLabelKey) {
    PreferenceValues values;
    values.refreshRate = HXRefreshRate::hz30;
    values.displayLanguage = "nl";
    values.autoStopRecordingTime = AutoStopRecordingTime::oneMinuteThirtySeconds;
    const auto rows = preferenceRows(values, false);
    EXPECT_TRUE(rows[0].picker);
    EXPECT_EQ(rows[0].valueKey, "hz30");
    // A language outside the seven shows as its bare code.
    EXPECT_EQ(rows[1].valueKey, "nl");
    // The label key is the fixed prefix joined directly to the value's name, with no separator and
    // no change of case.
    EXPECT_EQ(rows[5].valueKey, "autoStopRecordingTimeoneMinuteThirtySeconds");
    // With the pickers at 0, 1 and 5, these indexes make up the rest of the eight desktop rows.
    for (const std::size_t i : {2U, 3U, 4U, 6U, 7U}) {
        EXPECT_FALSE(rows[i].picker) << rows[i].key;
    }
}

TEST(PreferenceRows, TheUnitSwitchesChangeTheirTexts) {
    PreferenceValues values;
    // Nothing has been set yet, so this also pins the defaults: miles and Fahrenheit, both shown
    // as switched on.
    auto rows = preferenceRows(values, false);
    EXPECT_TRUE(rows[2].on);
    EXPECT_EQ(rows[2].subtitleKey, "preferencesSettingsMiles");
    EXPECT_TRUE(rows[3].on);
    EXPECT_EQ(rows[3].titleSuffix, " (°F)");
    EXPECT_EQ(rows[3].subtitleKey, "preferencesSettingsFahrenheit");

    values.speedUnits = model::SpeedUnit::kilometer;
    values.tempUnits = model::TempUnit::celsius;
    // The rows are built from the values at the time of the call, so they must be built again
    // after a change.
    rows = preferenceRows(values, false);
    EXPECT_FALSE(rows[2].on);
    EXPECT_EQ(rows[2].subtitleKey, "preferencesSettingsKilometers");
    EXPECT_FALSE(rows[3].on);
    EXPECT_EQ(rows[3].titleSuffix, " (°C)");
    EXPECT_EQ(rows[3].subtitleKey, "preferencesSettingsCelsius");
}

TEST(PreferenceRows, ASwitchWritesItsStoredForm) {
    EXPECT_EQ(switchPreference("speedUnits", true), Json("miles"));
    EXPECT_EQ(switchPreference("speedUnits", false), Json("kilometer"));
    EXPECT_EQ(switchPreference("tempUnits", true), Json("fahrenheit"));
    EXPECT_EQ(switchPreference("tempUnits", false), Json("celsius"));
    for (const char* key : {"autoRecord", "optimalShiftSound", "autoFullScreen", "flashFullScreen",
                            "noFlashDashboard", "rpmLights", "boxBoxSound"}) {
        EXPECT_EQ(switchPreference(key, false), Json(false)) << key;
        EXPECT_EQ(switchPreference(key, true), Json(true)) << key;
    }
    // The overlay switch runs the overlay, the pickers' keys are no switches.
    for (const char* key :
         {"overlay", "refreshRate", "displayLanguage", "autoStopRecordingTime", "autoBackup"}) {
        // A null result tells the caller that there is nothing to store for this key.
        EXPECT_TRUE(switchPreference(key, true).is_null()) << key;
    }
}

TEST(PreferenceRows, AStoredValueTheKeyCannotHoldChangesNothing) {
    struct Case {
        const char* key;
        Json stored;
        bool taken;
    };
    // Refusals cover an unknown name (hz120), a wrong JSON type (60 for a rate, "no" for a flag),
    // a wrong letter case (Off) and an empty language.
    const std::vector<Case> cases{
        {"refreshRate", "hz10", true},
        {"refreshRate", "hz120", false},
        {"refreshRate", 60, false},
        {"speedUnits", "kilometer", true},
        {"speedUnits", "knots", false},
        {"tempUnits", "celsius", true},
        {"autoStopRecordingTime", "off", true},
        {"autoStopRecordingTime", "Off", false},
        {"autoRecord", false, true},
        {"autoRecord", "no", false},
        {"displayLanguage", "pt", true},
        {"displayLanguage", "", false},
        {"overlay", false, false},
        {"autoBackup", false, false},
    };
    for (const auto& c : cases) {
        // Each case starts from fresh defaults, so a value taken in one cannot hide a change in
        // the next.
        PreferenceValues values;
        const PreferenceValues before = values;
        EXPECT_EQ(applyPreference(values, c.key, c.stored), c.taken) << c.key << " " << c.stored.dump();
        if (!c.taken) {
            EXPECT_EQ(preferenceRows(values, true), preferenceRows(before, true)) << c.key;
        }
    }
    PreferenceValues values;
    // The loop checks only the return value of accepted cases, so one of them is followed through
    // to the field here.
    ASSERT_TRUE(applyPreference(values, "refreshRate", "hz10"));
    EXPECT_EQ(values.refreshRate, HXRefreshRate::hz10);
}

TEST(PreferencePickers, LanguagesAreMarkedByTheExactCode) {
    const std::vector<std::string> codes{"en", "es", "pt", "zh", "de", "it", "fr"};
    const auto german = languageChoices(codes, "de");
    ASSERT_EQ(german.size(), 7U);
    for (std::size_t i = 0; i < german.size(); ++i) {
        EXPECT_EQ(german[i].value, codes[i]);
        EXPECT_EQ(german[i].labelKey, codes[i]);
        EXPECT_EQ(german[i].marked, codes[i] == "de");
    }
    // A code that matches no entry leaves all of them unmarked; there is no fallback to the first
    // language or to a shorter form of the code.
    for (const char* other : {"nl", "DE", "de_DE", ""}) {
        for (const auto& choice : languageChoices(codes, other)) {
            EXPECT_FALSE(choice.marked) << other << " " << choice.value;
        }
    }
}

TEST(PreferencePickers, RefreshRatesAndStopTimesInDeclarationOrder) {
    EXPECT_EQ(refreshRateChoices(HXRefreshRate::hz60),
              (std::vector<PickerChoice>{
                  {"hz10", "hz10", false}, {"hz30", "hz30", false}, {"hz60", "hz60", true}}));

    const auto times = autoStopRecordingTimeChoices(AutoStopRecordingTime::twoMinutes);
    ASSERT_EQ(times.size(), 7U);
    // The expected texts are spelled out because the value is what gets stored, while the label
    // key carries the prefix.
    EXPECT_EQ(times.back(), (PickerChoice{"off", "autoStopRecordingTimeoff", false}));
    EXPECT_EQ(times[3], (PickerChoice{"twoMinutes", "autoStopRecordingTimetwoMinutes", true}));
    EXPECT_EQ(times.front().labelKey, "autoStopRecordingTimethirtySeconds");
}

} // namespace
} // namespace halvex::shell
