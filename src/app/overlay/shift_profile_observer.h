#pragma once

// What the overlay's controller uses of the shift-profile observer, which
// follows the main window's selected shift profile and reference lap (it
// opens the signed-in user's database itself and reads the main window's
// settings every 250 ms). The controller makes one at its start, when it is
// given a way to, and closes it at its own close.

#include "model/enums.h"
#include "model/shift_profile.h"

#include <functional>
#include <memory>
#include <optional>

namespace halvex::app {

class ShiftProfileObserverController {
public:
    virtual ~ShiftProfileObserverController() = default;

    // None at first; changes only when the main window's choice does.
    virtual std::optional<model::ShiftProfile> selectedShiftProfile() const = 0;
    // bestLap at first.
    virtual model::ReferenceLapType referenceLapType() const = 0;
    // Stops its timer and closes its database connection.
    virtual void close() = 0;

    // Set by the controller; called after each change.
    std::function<void()> selectedShiftProfileChanged;
    std::function<void()> referenceLapTypeChanged;
};

using ShiftProfileObserverFactory = std::function<std::unique_ptr<ShiftProfileObserverController>()>;

} // namespace halvex::app
