#pragma once

// One binding of an action to a physical input: a keyboard key with modifier
// keys, a game-controller button or a wheel button. The input binding manager
// keeps an ordered list of them, stored as one JSON text under the setting
// "inputBindingsJson" (inputBindingsToJsonText / inputBindingsFromJsonText).

#include "model/enums.h"
#include "model/text_lookup.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace halvex::model {

// The first five are the overlay process's actions; the recording actions are
// handled by the main window.
enum class OverlayAction {
    toggleOverlay,
    navigateMenus,
    increaseTotalLaps,
    decreaseTotalLaps,
    selectCurrentTire,
    startRecording,
    pauseRecording
};

enum class InputType { keyboard, gamepad, wheel };

// The platform's hotkey modifiers, stored by name.
enum class ModifierKey { alt, capsLock, control, fn, meta, shift };

// The XInput button set, stored by index (0 to 13) and shown by its XInput
// name ("DPAD_UP", ...).
enum class GamepadButton {
    dpadUp,
    dpadDown,
    dpadLeft,
    dpadRight,
    start,
    back,
    leftThumb,
    rightThumb,
    leftShoulder,
    rightShoulder,
    aButton,
    bButton,
    xButton,
    yButton
};

template <>
struct EnumNames<OverlayAction> {
    static constexpr std::array names{"toggleOverlay"sv,     "navigateMenus"sv,     "increaseTotalLaps"sv,
                                      "decreaseTotalLaps"sv, "selectCurrentTire"sv, "startRecording"sv,
                                      "pauseRecording"sv};
};
template <>
struct EnumNames<InputType> {
    static constexpr std::array names{"keyboard"sv, "gamepad"sv, "wheel"sv};
};
template <>
struct EnumNames<ModifierKey> {
    static constexpr std::array names{"alt"sv, "capsLock"sv, "control"sv, "fn"sv, "meta"sv, "shift"sv};
};
// A button's name is its XInput name; bindings store its index.
template <>
struct EnumNames<GamepadButton> {
    static constexpr std::array names{"DPAD_UP"sv,       "DPAD_DOWN"sv,      "DPAD_LEFT"sv,  "DPAD_RIGHT"sv,
                                      "START"sv,         "BACK"sv,           "LEFT_THUMB"sv, "RIGHT_THUMB"sv,
                                      "LEFT_SHOULDER"sv, "RIGHT_SHOULDER"sv, "A_BUTTON"sv,   "B_BUTTON"sv,
                                      "X_BUTTON"sv,      "Y_BUTTON"sv};
};

// "OverlayAction.toggleOverlay", "InputType.wheel".
std::string toString(OverlayAction action);
std::string toString(InputType type);
std::ostream& operator<<(std::ostream& os, OverlayAction action);
std::ostream& operator<<(std::ostream& os, InputType type);

// Translated texts of the binding page ("overlayActionToggleOverlay",
// "overlayActionDescToggleOverlay", "inputTypeKeyboard", ...).
std::string displayName(OverlayAction action, const TextLookup& text = keyAsText());
std::string description(OverlayAction action, const TextLookup& text = keyAsText());
std::string displayName(InputType type, const TextLookup& text = keyAsText());

// How a modifier is shown: "Alt", "capsLock", "Ctrl", "fn", "Win", "Shift".
std::string_view modifierText(ModifierKey key);

// A stored binding or binding list that cannot be read back.
class InputBindingError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct InputBinding {
    OverlayAction action = OverlayAction::toggleOverlay;
    InputType inputType = InputType::keyboard;
    // Label of the key, e.g. "R", "Arrow Up", "F5"; a key the binding page
    // has no label for keeps the platform's own label.
    std::optional<std::string> keyboardKey;
    std::optional<GamepadButton> gamepadButton;
    // Identifier the wheel capture reports, e.g. "WHEEL_X_BUTTON".
    std::optional<std::string> directInputButton;
    // Held with the key, in the order given. No list is not the same as an
    // empty list: equality tells them apart.
    std::optional<std::vector<ModifierKey>> modifiers;

    static InputBinding keyboard(OverlayAction action, std::string key,
                                 std::vector<ModifierKey> modifiers = {});
    static InputBinding controller(OverlayAction action, GamepadButton button);
    static InputBinding wheel(OverlayAction action, std::string buttonId);

    // Members "action", "inputType", "keyboardKey", "gamepadButton" (index),
    // "directInputButton", "modifiers" (stored names), in this order, all
    // present, null where unset.
    nlohmann::ordered_json toJson() const;
    // A missing member reads as null. Throws InputBindingError, never giving a
    // partial binding, for an unknown action, input type or modifier name, a
    // button outside 0 to 13, or a member of another JSON type. The fields
    // are taken as stored, whatever the input type.
    static InputBinding fromJson(const nlohmann::ordered_json& json);

    // "Ctrl + Shift + R", "RIGHT_THUMB", "Wheel: WHEEL_X_BUTTON" (through the
    // text "directInputButtonName"), or the text "inputBindingUnassigned"
    // where the input is missing. Never fails.
    std::string displayText(const TextLookup& text = keyAsText()) const;

    // "InputBinding(action: OverlayAction.toggleOverlay, inputType:
    // InputType.keyboard, displayText: Ctrl + Shift + R)", for logs.
    std::string toString(const TextLookup& text = keyAsText()) const;

    std::size_t hash() const;
    bool operator==(const InputBinding&) const = default;
};

// The compact JSON text of an array of toJson objects, in list order.
std::string inputBindingsToJsonText(const std::vector<InputBinding>& bindings);
// The list stored by inputBindingsToJsonText. One element that cannot be read
// makes the whole text unreadable: throws InputBindingError.
std::vector<InputBinding> inputBindingsFromJsonText(std::string_view text);

} // namespace halvex::model

template <>
struct std::hash<halvex::model::InputBinding> {
    std::size_t operator()(const halvex::model::InputBinding& binding) const { return binding.hash(); }
};
