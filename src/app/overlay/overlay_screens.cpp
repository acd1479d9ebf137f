// The overlay preferences, the modal page the settings hub's Overlay
// Preferences entry opens (desktop UI).

#include "app/overlay/overlay_preferences_destination.h"
#include "app/screens/screen_context.h"
#include "app/screens/screen_registry.h"

namespace halvex::app {
namespace {

ScreenParts makeOverlayPreferences(const ScreenContext& context) {
    auto destination = std::make_unique<OverlayPreferencesDestination>(context.preferences);
    auto* pages = destination.get();
    return {.keep = {}, .object = std::move(destination), .close = [pages] { pages->close(); }};
}

const ScreenRegistrar registrar{{
    {.route = "OverlayPreferences",
     .titleKey = "overlayPreferences",
     .entry = ScreenEntry::modal,
     .page = "qrc:/halvex/qml/Halvex/Overlay/OverlayPreferencesScreen.qml",
     .make = makeOverlayPreferences,
     .modalWidthFactor = 0.5,
     .openedFrom = "settings",
     .openWith = {"settingsEntry_settingsMenuOverlayPreferences"}},
}};

} // namespace
} // namespace halvex::app
