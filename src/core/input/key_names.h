#pragma once

// The keys a keyboard binding can be registered with, by the name a binding
// stores ("R", "F5", "Arrow Up", "Page Down", ...). The binding page names a
// captured key with the same table; a key outside it is stored under the
// platform's own label and never registered.

#include "model/enums.h"

#include <optional>
#include <string_view>

namespace halvex::input {

// Letters, function keys, Space/Enter/Tab/Escape, the arrows, the digits of
// the main block and the editing keys: 63 keys.
// clang-format off
enum class BindingKey {
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
    space, enter, tab, escape,
    arrowUp, arrowDown, arrowLeft, arrowRight,
    digit0, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
    backspace, deleteKey, home, end, pageUp, pageDown, insert
};
// clang-format on

// The key of a stored name (exact, case-sensitive: "r" is no key); none for a
// name outside the table.
std::optional<BindingKey> bindingKeyFromName(std::string_view name);

} // namespace halvex::input

// The stored name of each key, in the enumeration's order.
template <>
struct halvex::model::EnumNames<halvex::input::BindingKey> {
    static constexpr std::array names{
        "A"sv,        "B"sv,          "C"sv,          "D"sv,           "E"sv,    "F"sv,
        "G"sv,        "H"sv,          "I"sv,          "J"sv,           "K"sv,    "L"sv,
        "M"sv,        "N"sv,          "O"sv,          "P"sv,           "Q"sv,    "R"sv,
        "S"sv,        "T"sv,          "U"sv,          "V"sv,           "W"sv,    "X"sv,
        "Y"sv,        "Z"sv,          "F1"sv,         "F2"sv,          "F3"sv,   "F4"sv,
        "F5"sv,       "F6"sv,         "F7"sv,         "F8"sv,          "F9"sv,   "F10"sv,
        "F11"sv,      "F12"sv,        "Space"sv,      "Enter"sv,       "Tab"sv,  "Escape"sv,
        "Arrow Up"sv, "Arrow Down"sv, "Arrow Left"sv, "Arrow Right"sv, "0"sv,    "1"sv,
        "2"sv,        "3"sv,          "4"sv,          "5"sv,           "6"sv,    "7"sv,
        "8"sv,        "9"sv,          "Backspace"sv,  "Delete"sv,      "Home"sv, "End"sv,
        "Page Up"sv,  "Page Down"sv,  "Insert"sv};
};
