// The preferences screen the settings hub opens as a modal, and its three
// pickers, which the preferences page asks for by route; all over one screen
// object (PreferencesDestination).

#include "app/screens/screen_context.h"
#include "app/screens/screen_registry.h"
#include "app/settings/preferences_destination.h"
#include "app/settings/preferences_ports.h"

namespace halvex::app {
namespace {

// Builds the screen object for the PreferencesSettings route. The three pickers registered below
// have no make of their own and name this route in screenOf, so a choice made in a picker reaches
// the same object as the page's rows.
ScreenParts makePreferences(const ScreenContext& context) {
    // The context may carry no language hook, and calling an empty std::function throws
    // std::bad_function_call. The empty lambda takes its place, so choosing a language then does
    // nothing through the hook.
    auto changeLanguage = context.changeLanguage ? context.changeLanguage : [](const std::string&) {};
    auto destination = std::make_unique<PreferencesDestination>(PreferencesDestination::Dependencies{
        .settings = context.preferences,
        .port = std::make_unique<DataControllerPreferencesPort>(DataControllerPreferencesPort::Dependencies{
            .data = context.data, .changeLanguage = std::move(changeLanguage)}),
        .mobileUi = context.mobileUi,
    });
    // Taken before the unique_ptr moves into the result, because destination is null afterwards.
    // The object itself does not move, so the close hook may use the pointer for as long as the
    // returned object lives.
    auto* pages = destination.get();
    return {.keep = {}, .object = std::move(destination), .close = [pages] { pages->close(); }};
}

// For "displayLanguage" the opening element is "preferencesRow_displayLanguage", so the row
// argument must match the name the preferences page gives that row.
ScreenRegistration picker(std::string route, std::string titleKey, std::string page, std::string row) {
    return {.route = std::move(route),
            .titleKey = std::move(titleKey),
            .entry = ScreenEntry::modal,
            .page = "qrc:/halvex/qml/Halvex/Settings/" + std::move(page),
            .screenOf = "PreferencesSettings",
            .modalWidthFactor = 0.5,
            .openedFrom = "PreferencesSettings",
            .openWith = {"preferencesRow_" + std::move(row)}};
}

const ScreenRegistrar registrar{{
    {.route = "PreferencesSettings",
     .titleKey = "preferencesSettingsTitle",
     .entry = ScreenEntry::modal,
     .page = "qrc:/halvex/qml/Halvex/Settings/PreferencesSettingsScreen.qml",
     .make = makePreferences,
     .modalWidthFactor = 0.5,
     .openedFrom = "settings",
     .openWith = {"settingsEntry_settingsMenuPreferences"}},
    picker("SelectRefreshRate", "selectRefreshRateTitle", "SelectRefreshRateScreen.qml", "refreshRate"),
    picker("SelectLanguage", "preferencesSettingsLanguage", "SelectLanguageScreen.qml", "displayLanguage"),
    picker("SelectAutoStopRecordingTime", "selectAutoStopRecordingTimeTitle",
           "SelectAutoStopRecordingTimeScreen.qml", "autoStopRecordingTime"),
}};

} // namespace
} // namespace halvex::app
