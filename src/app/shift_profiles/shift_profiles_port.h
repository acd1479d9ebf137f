#pragma once

// What the shift-lights settings and the profile editor use of the program:
// the stored profiles, their undoable deletion, the save, the selection and
// the signed-in user. The program's port is StoreShiftProfilesPort
// (store_shift_profiles_port.h); tests give their own. Main thread only.

#include "model/shift_profile.h"

#include <optional>
#include <string>
#include <vector>

#include <QObject>

namespace halvex::app {

class ShiftProfilesPort : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Every stored profile, by name; none while the database is still
    // opening, empty when it cannot be read.
    virtual std::optional<std::vector<model::ShiftProfile>> profiles() = 0;
    // Deleted within the undo window: shown nowhere.
    virtual bool pendingDeletion(const model::ShiftProfile& profile) const = 0;
    // Hidden at once, offered back on the undo snackbar; the selection falls
    // back to "Automatic" when it was this profile.
    virtual void deleteUndoable(const model::ShiftProfile& profile) = 0;
    // Stores a new profile or replaces the stored one of its id; the stored
    // copy, or none when the write failed (reported).
    virtual std::optional<model::ShiftProfile> store(const model::ShiftProfile& profile, bool created) = 0;

    virtual std::optional<model::ShiftProfile> active() const = 0;
    // The active profile and the setting "selectedShiftProfile" together.
    virtual void select(const std::optional<model::ShiftProfile>& profile) = 0;

    // The signed-in user's id, the owner of what is saved.
    virtual std::string userId() const = 0;

signals:
    // The list, its pending deletions or the selection moved: read again.
    void changed();
};

} // namespace halvex::app
