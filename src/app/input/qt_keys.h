#pragma once

// The keys of the binding key table (input/key_names.h) as Qt names them:
// what an in-app hotkey compares a key event with, and how a key captured on
// the binding page is stored and shown.

#include "input/key_names.h"
#include "model/input_binding.h"

#include <optional>
#include <string>
#include <vector>

#include <Qt>

namespace halvex::app {

// The table's key of a Qt key: letters, digits (main block and keypad),
// F1 to F12, Space, Enter (Return and the keypad's Enter), Tab (also
// Backtab, Shift+Tab's key), Escape, the arrows and the editing keys; none
// for any other key.
std::optional<input::BindingKey> bindingKeyOfQtKey(int qtKey);
// Whether the Qt key is the table's key (Return and Enter are both Enter).
bool qtKeyIs(int qtKey, input::BindingKey key);

// Control, Shift, Alt and Meta (left or right) as the modifiers a binding
// stores; none for any other key.
std::optional<model::ModifierKey> modifierOfQtKey(int qtKey);
// The modifiers held, as the binding stores them (control, shift, alt,
// meta); the keypad's and the group switch's flags are not modifiers.
std::vector<model::ModifierKey> modifiersOf(Qt::KeyboardModifiers held);

// The name a keyboard binding stores for a captured key: the table's
// ("R", "Arrow Up", "Page Down"), else the platform's label for the key.
std::string storedKeyName(int qtKey);
// What the capture dialog shows for a key: the table's name, but the arrows
// as "↑", "↓", "←" and "→"; else the platform's label.
std::string shownKeyLabel(int qtKey);

} // namespace halvex::app
