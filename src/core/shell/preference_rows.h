#pragma once

// The preferences screen's rows and its three single-choice pickers (refresh
// rate, display language, automatic stop of a recording): which rows each UI
// mode shows in which order, what each shows for the values it was given,
// what a switch writes, and the pickers' choices with the one marked.
//
// Every row writes one settings key, named by the row's `key`; the values
// are in their stored forms (an enumeration by its value's name), as the
// settings store and SettingsProperties hold them.

#include "model/enums.h"

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace halvex::shell {

// What the rows show: the screen's copies of the settings, read when it
// opens, and whether an overlay process runs now.
struct PreferenceValues {
    model::HXRefreshRate refreshRate = model::HXRefreshRate::hz60;
    std::string displayLanguage;
    model::SpeedUnit speedUnits = model::SpeedUnit::miles;
    model::TempUnit tempUnits = model::TempUnit::fahrenheit;
    bool autoRecord = true;
    model::AutoStopRecordingTime autoStopRecordingTime = model::AutoStopRecordingTime::twoMinutes;
    bool optimalShiftSound = false;
    bool overlayRunning = false;
    bool autoFullScreen = true;
    bool flashFullScreen = false;
    bool noFlashDashboard = false;
    bool rpmLights = true;
    bool boxBoxSound = true;
};

// The settings keys of the rows that read a stored value, in the order the
// screen reads them when it opens (the overlay row reads the overlay process).
std::vector<std::string_view> preferenceSettingKeys();

// Takes a stored-form value of one of those keys into `values`; false (and
// `values` unchanged) for another key, or for a value the key cannot hold.
bool applyPreference(PreferenceValues& values, std::string_view key, const nlohmann::ordered_json& stored);

struct PreferenceRow {
    std::string_view key{};         // the settings key: "refreshRate"; "overlay" for the overlay switch
    std::string_view titleKey{};    // text key of the title
    std::string titleSuffix{};      // shown after the title: " (°F)"; usually empty
    std::string_view subtitleKey{}; // empty: none
    bool picker = false;            // a picker row (chevron), else a switch
    std::string valueKey{};         // picker rows: the text key of the value shown
    bool on = false;                // switch rows
    std::string_view icon{};        // the icon's file name (decoration)

    bool operator==(const PreferenceRow&) const = default;
};

// Rows 1-7, then the overlay switch (desktop UI) or the five dashboard
// switches (phone-style UI): 8 rows or 12.
std::vector<PreferenceRow> preferenceRows(const PreferenceValues& values, bool mobileUi);

// The stored form a switch row writes for `on` ("miles" or "kilometer",
// "fahrenheit" or "celsius", else the yes/no itself); null for a key that is
// no switch row's (the pickers' keys, the overlay's, unknown ones).
nlohmann::ordered_json switchPreference(std::string_view key, bool on);

// One choice of a picker: the value it reports (a language code, a value's
// name), the text key of its label, and whether it is the current value.
struct PickerChoice {
    std::string value{};
    std::string labelKey{};
    bool marked = false;

    bool operator==(const PickerChoice&) const = default;
};

// The label keys: a language's is its code; a refresh rate's its name; an
// automatic-stop time's "autoStopRecordingTime" followed by its name.
std::string refreshRateLabelKey(model::HXRefreshRate rate);
std::string autoStopRecordingTimeLabelKey(model::AutoStopRecordingTime time);

// The languages in the order given, the one whose code is exactly `current`
// marked (none for a code not among them); the three refresh rates; the
// seven automatic-stop times in declaration order, "off" last.
std::vector<PickerChoice> languageChoices(const std::vector<std::string>& languages,
                                          std::string_view current);
std::vector<PickerChoice> refreshRateChoices(model::HXRefreshRate current);
std::vector<PickerChoice> autoStopRecordingTimeChoices(model::AutoStopRecordingTime current);

} // namespace halvex::shell
