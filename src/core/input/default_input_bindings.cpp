/*
 * Supplies the starting list that InputBindingList takes over whole when it has no readable text
 * or is reset.
 */
#include "input/default_input_bindings.h"

namespace halvex::input {

std::vector<model::InputBinding> DefaultInputBindings::defaults() {
    using model::GamepadButton;
    using model::InputBinding;
    using model::ModifierKey;
    using model::OverlayAction;
    // InputBindingList assigns this list as it is, without sorting modifiers or looking for
    // duplicates, so modifiers are written here in stored order (control before shift) and no two
    // entries share an input.
    return {
        InputBinding::keyboard(OverlayAction::toggleOverlay, "R", {ModifierKey::control, ModifierKey::shift}),
        InputBinding::controller(OverlayAction::navigateMenus, GamepadButton::rightThumb),
        InputBinding::keyboard(OverlayAction::increaseTotalLaps, "Arrow Up"),
        InputBinding::keyboard(OverlayAction::decreaseTotalLaps, "Arrow Down"),
        InputBinding::keyboard(OverlayAction::selectCurrentTire, "Arrow Right"),
        InputBinding::controller(OverlayAction::increaseTotalLaps, GamepadButton::dpadUp),
        InputBinding::controller(OverlayAction::decreaseTotalLaps, GamepadButton::dpadDown),
        InputBinding::controller(OverlayAction::selectCurrentTire, GamepadButton::dpadRight),
    };
}

} // namespace halvex::input
