// The overlay preferences, the modal page the settings hub's Overlay
// Preferences entry opens (desktop UI).

#include "app/overlay/overlay_preferences_destination.h"
#include "app/screens/screen_context.h"
#include "app/screens/screen_registry.h"

#include <memory>
#include <utility>

namespace halvex::app {
namespace {

ScreenParts makeOverlayPreferences(const ScreenContext& context) {
    // The profiles' body on the page works over the shift-lights settings'
    // object, the one the editor it opens binds to.
    auto shiftLights = [screenOf = context.screenOf]() -> QObject* {
        return screenOf ? screenOf("ShiftLightsSettings") : nullptr;
    };
    auto destination =
        std::make_unique<OverlayPreferencesDestination>(context.preferences, std::move(shiftLights));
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
