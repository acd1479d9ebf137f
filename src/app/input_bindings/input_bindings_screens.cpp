// The input binding settings, which the settings hub's entry asks for by
// route and the shell shows as a modal (desktop UI only: the hub offers the
// entry there alone).

#include "app/input_bindings/input_bindings_destination.h"
#include "app/screens/screen_context.h"
#include "app/screens/screen_registry.h"

namespace halvex::app {
namespace {

ScreenParts makeInputBindings(const ScreenContext& context) {
    auto destination = std::make_unique<InputBindingsDestination>(InputBindingsDestination::Dependencies{
        .manager = context.inputBindings,
        .settings = context.preferences,
        .clock = context.clock,
        .reporter = context.reporter,
        .snackbars = context.snackbars,
        .texts = context.texts,
    });
    auto* pages = destination.get();
    return {.keep = {}, .object = std::move(destination), .close = [pages] { pages->close(); }};
}

const ScreenRegistrar registrar{{
    {.route = "InputBindingSettings",
     .titleKey = "inputBindingSettingsTitle",
     .entry = ScreenEntry::modal,
     .page = "qrc:/halvex/qml/Halvex/InputBindings/InputBindingSettingsScreen.qml",
     .make = makeInputBindings,
     .modalWidthFactor = 0.5,
     .openedFrom = "settings",
     .openWith = {"settingsEntry_settingsMenuInputBinding"}},
}};

} // namespace
} // namespace halvex::app
