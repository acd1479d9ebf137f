/*
 * Builds the preferences rows and picker choices from a PreferenceValues, and converts between
 * those values and their stored JSON. Stored values come in through applyPreference,
 * preferenceRows turns the filled struct into rows, and switchPreference gives the JSON for a
 * flipped switch. Plain yes/no settings are described once, in SwitchRow constants that loading,
 * display and writing share; the unit switches, the pickers and the overlay row are handled by
 * name. No state is kept, so rows built earlier do not follow later changes to the values.
 */
#include "shell/preference_rows.h"

#include <array>

namespace halvex::shell {

namespace {

using Json = nlohmann::ordered_json;

// The yes/no settings of the switch rows, with their row's texts and icon.
struct SwitchRow {
    std::string_view key;
    // A pointer to member, so that one entry serves both directions: applyPreference writes the
    // field through it and switchRow reads it.
    bool PreferenceValues::*field;
    std::string_view titleKey;
    std::string_view subtitleKey;
    std::string_view icon;
};

constexpr SwitchRow kAutoRecord{"autoRecord", &PreferenceValues::autoRecord, "preferencesSettingsAutoRecord",
                                "preferencesSettingsAutoRecordSub", "record"};
constexpr SwitchRow kShiftSound{"optimalShiftSound", &PreferenceValues::optimalShiftSound,
                                "preferencesSettingsShiftSound", "preferencesSettingsShiftSoundSub", "sound"};
// Rows 9 to 13, the phone-style UI's.
constexpr std::array kDashboardSwitches{
    SwitchRow{"autoFullScreen", &PreferenceValues::autoFullScreen, "preferencesSettingsAutoFullScreen",
              "preferencesSettingsAutoFullScreenSub", "fullscreen"},
    SwitchRow{"flashFullScreen", &PreferenceValues::flashFullScreen, "preferencesSettingsFlashFullScreen",
              "preferencesSettingsFlashFullScreenSub", "flash"},
    SwitchRow{"noFlashDashboard", &PreferenceValues::noFlashDashboard, "preferencesSettingsNoFlashScreen",
              "preferencesSettingsNoFlashScreenSub", "no_flash"},
    SwitchRow{"rpmLights", &PreferenceValues::rpmLights, "preferencesSettingsRPMIndicator",
              "preferencesSettingsRPMIndicatorSub", "rpm"},
    SwitchRow{"boxBoxSound", &PreferenceValues::boxBoxSound, "preferencesSettingsBoxBoxTitle",
              "preferencesSettingsBoxBoxSub", "pit"},
};

// Returns a pointer into the constants above, valid for the whole run, or null for a key without a
// plain yes/no value. The unit rows are shown as switches but store enumeration names, so
// speedUnits and tempUnits give null here.
const SwitchRow* plainSwitch(std::string_view key) {
    if (key == kAutoRecord.key) {
        return &kAutoRecord;
    }
    if (key == kShiftSound.key) {
        return &kShiftSound;
    }
    for (const auto& row : kDashboardSwitches) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

template <typename E>
bool applyEnum(E& field, const Json& stored) {
    // Tested first because get<std::string>() throws on a JSON value that is not a string.
    if (!stored.is_string()) {
        return false;
    }
    const auto value = model::enumFromName<E>(stored.get<std::string>());
    if (!value) {
        return false;
    }
    // Reached only with a recognised name, so a refused value leaves the earlier setting or
    // default in place.
    field = *value;
    return true;
}

PreferenceRow switchRow(const SwitchRow& row, const PreferenceValues& values) {
    return {.key = row.key,
            .titleKey = row.titleKey,
            .subtitleKey = row.subtitleKey,
            .on = values.*row.field,
            .icon = row.icon};
}

template <typename E>
std::vector<PickerChoice> enumChoices(E current, std::string (*labelKey)(E)) {
    std::vector<PickerChoice> choices;
    for (const E value : model::enumValues<E>()) {
        // The reported value is the enumeration's name, the form applyEnum looks up, while the
        // label key is for display only.
        choices.push_back({std::string(model::enumName(value)), labelKey(value), value == current});
    }
    return choices;
}

} // namespace

// This order is separate from the rows' order: noFlashDashboard comes before flashFullScreen here
// and after it in kDashboardSwitches. A new stored setting needs its key here and also a way in
// through applyPreference, either a SwitchRow that plainSwitch finds or a branch of its own.
std::vector<std::string_view> preferenceSettingKeys() {
    return {"speedUnits",       "tempUnits",       "autoRecord",  "autoFullScreen",
            "noFlashDashboard", "flashFullScreen", "rpmLights",   "optimalShiftSound",
            "boxBoxSound",      "displayLanguage", "refreshRate", "autoStopRecordingTime"};
}

bool applyPreference(PreferenceValues& values, std::string_view key, const Json& stored) {
    if (const SwitchRow* row = plainSwitch(key)) {
        // Only a JSON boolean is taken; the number 1 or the text "true" is refused and the field
        // keeps its value.
        if (!stored.is_boolean()) {
            return false;
        }
        values.*row->field = stored.get<bool>();
        return true;
    }
    if (key == "speedUnits") {
        return applyEnum(values.speedUnits, stored);
    }
    if (key == "tempUnits") {
        return applyEnum(values.tempUnits, stored);
    }
    if (key == "refreshRate") {
        return applyEnum(values.refreshRate, stored);
    }
    if (key == "autoStopRecordingTime") {
        return applyEnum(values.autoStopRecordingTime, stored);
    }
    if (key == "displayLanguage") {
        // Any non-empty string is taken, without a check against the languages on offer;
        // languageChoices marks nothing for a code it was not given.
        if (!stored.is_string() || stored.get<std::string>().empty()) {
            return false;
        }
        values.displayLanguage = stored.get<std::string>();
        return true;
    }
    return false;
}

std::vector<PreferenceRow> preferenceRows(const PreferenceValues& values, bool mobileUi) {
    // On means miles or Fahrenheit. switchPreference uses the same sense, and the two must change
    // together, or a flipped switch would store the opposite unit.
    const bool mph = values.speedUnits == model::SpeedUnit::miles;
    const bool fahrenheit = values.tempUnits == model::TempUnit::fahrenheit;
    std::vector<PreferenceRow> rows{
        {.key = "refreshRate",
         .titleKey = "preferencesSettingsRefreshTitle",
         .subtitleKey = "preferencesSettingsRefreshSubtitle",
         .picker = true,
         .valueKey = refreshRateLabelKey(values.refreshRate),
         .icon = "refresh"},
        {.key = "displayLanguage",
         .titleKey = "preferencesSettingsLanguage",
         .picker = true,
         .valueKey = values.displayLanguage,
         .icon = "language"},
        {.key = "speedUnits",
         .titleKey = "preferencesSettingsSpeedTitle",
         .subtitleKey = mph ? "preferencesSettingsMiles" : "preferencesSettingsKilometers",
         .on = mph,
         .icon = "speed"},
        {.key = "tempUnits",
         .titleKey = "preferencesSettingsTemp",
         .titleSuffix = fahrenheit ? " (°F)" : " (°C)",
         .subtitleKey = fahrenheit ? "preferencesSettingsFahrenheit" : "preferencesSettingsCelsius",
         .on = fahrenheit,
         .icon = "temperature"},
        switchRow(kAutoRecord, values),
        {.key = "autoStopRecordingTime",
         .titleKey = "preferencesSettingsAutoStop",
         .subtitleKey = "preferencesSettingsAutoStopSub",
         .picker = true,
         .valueKey = autoStopRecordingTimeLabelKey(values.autoStopRecordingTime),
         .icon = "timer"},
        switchRow(kShiftSound, values),
    };
    // The overlay row shows whether the process runs, not a stored setting: its key is not in
    // preferenceSettingKeys, and both applyPreference and switchPreference reject it.
    if (!mobileUi) {
        rows.push_back({.key = "overlay",
                        .titleKey = "preferencesSettingsOverlay",
                        .subtitleKey = "preferencesSettingsOverlaySub",
                        .on = values.overlayRunning,
                        .icon = "overlay"});
        return rows;
    }
    // Rows appear in array order, so reordering kDashboardSwitches reorders the screen.
    for (const auto& row : kDashboardSwitches) {
        rows.push_back(switchRow(row, values));
    }
    return rows;
}

Json switchPreference(std::string_view key, bool on) {
    if (key == "speedUnits") {
        // Stored as the name, not as a boolean, because applyEnum accepts only strings for this
        // key.
        return std::string(model::enumName(on ? model::SpeedUnit::miles : model::SpeedUnit::kilometer));
    }
    if (key == "tempUnits") {
        return std::string(model::enumName(on ? model::TempUnit::fahrenheit : model::TempUnit::celsius));
    }
    if (plainSwitch(key) != nullptr) {
        return on;
    }
    // JSON null and not false, so that a key without a switch value differs from a switch turned
    // off.
    return nullptr;
}

std::string refreshRateLabelKey(model::HXRefreshRate rate) {
    return std::string(model::enumName(rate));
}

std::string autoStopRecordingTimeLabelKey(model::AutoStopRecordingTime time) {
    // The name is appended as it is, with no separator or change of case, so renaming a value also
    // changes the text key looked up.
    return "autoStopRecordingTime" + std::string(model::enumName(time));
}

std::vector<PickerChoice> languageChoices(const std::vector<std::string>& languages,
                                          std::string_view current) {
    std::vector<PickerChoice> choices;
    for (const auto& code : languages) {
        // The code serves as value and label key alike. The match is exact: "pt" does not mark
        // "pt-BR".
        choices.push_back({code, code, code == current});
    }
    return choices;
}

std::vector<PickerChoice> refreshRateChoices(model::HXRefreshRate current) {
    return enumChoices(current, &refreshRateLabelKey);
}

std::vector<PickerChoice> autoStopRecordingTimeChoices(model::AutoStopRecordingTime current) {
    return enumChoices(current, &autoStopRecordingTimeLabelKey);
}

} // namespace halvex::shell
