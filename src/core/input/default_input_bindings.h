#pragma once

// The bindings a user starts with, and falls back to when the stored list
// cannot be read.

#include "model/input_binding.h"

#include <vector>

namespace halvex::input {

struct DefaultInputBindings {
    // A fresh list of eight, in this order: Ctrl+Shift+R toggles the overlay;
    // RIGHT_THUMB navigates the menus; Arrow Up, Arrow Down and Arrow Right
    // raise and lower the total laps and pick the current tyre, and so do
    // DPAD_UP, DPAD_DOWN and DPAD_RIGHT. The keyboard ones hold a modifier
    // list (empty but for the first), the controller ones none. Nothing binds
    // the recording actions or a wheel button.
    static std::vector<model::InputBinding> defaults();
};

} // namespace halvex::input
