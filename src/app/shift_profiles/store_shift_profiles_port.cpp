/*
 * Answers the shift-profile screens from two sources: the store services, fetched anew through a
 * callback on each call, and the holder of the selected profile. Changes from either side, and
 * from saves made here, come out as the one `changed` signal, on which a screen reads again.
 */
#include "app/shift_profiles/store_shift_profiles_port.h"

#include "library/session_store_services.h"

#include <stdexcept>

namespace halvex::app {

StoreShiftProfilesPort::StoreShiftProfilesPort(Dependencies dependencies, QObject* parent)
    : ShiftProfilesPort(parent)
    , deps_(std::move(dependencies)) {
    if (deps_.holder == nullptr || !deps_.services || !deps_.openEnded || !deps_.userId) {
        throw std::invalid_argument("the shift-profile port needs the holder, the store and the user");
    }
    connect(deps_.holder, &ShiftProfileHolder::activeChanged, this, &ShiftProfilesPort::changed);
    watch();
}

void StoreShiftProfilesPort::databaseOpenEnded() {
    // Followed before the signal, so a deletion made while listeners react is already reported.
    watch();
    emit changed();
}

library::SessionStoreServices* StoreShiftProfilesPort::open() const {
    return deps_.services();
}

// Does nothing without a store or when these services are already followed, so it can be called
// freely; different services replace the watch held.
void StoreShiftProfilesPort::watch() {
    library::SessionStoreServices* services = open();
    if (services == nullptr || services == watched_) {
        return;
    }
    watched_ = services;
    deletions_ = services->revisions().watchDeletions([this] { emit changed(); });
}

std::optional<std::vector<model::ShiftProfile>> StoreShiftProfilesPort::profiles() {
    library::SessionStoreServices* services = open();
    if (services == nullptr) {
        // A failed open lists nothing; one under way is waited for.
        return deps_.openEnded() ? std::optional(std::vector<model::ShiftProfile>{}) : std::nullopt;
    }
    // Also done here, so a store first met by a read is followed even before the open is
    // announced.
    watch();
    return services->edits().shiftProfiles();
}

bool StoreShiftProfilesPort::pendingDeletion(const model::ShiftProfile& profile) const {
    library::SessionStoreServices* services = open();
    return services != nullptr && services->deletions().isShiftProfilePendingDeletion(profile.id.toHex());
}

void StoreShiftProfilesPort::deleteUndoable(const model::ShiftProfile& profile) {
    if (library::SessionStoreServices* services = open()) {
        services->deletions().deleteShiftProfileUndoable(profile);
    }
}

std::optional<model::ShiftProfile> StoreShiftProfilesPort::store(const model::ShiftProfile& profile,
                                                                 bool created) {
    library::SessionStoreServices* services = open();
    if (services == nullptr) {
        return std::nullopt;
    }
    auto stored =
        created ? services->edits().addShiftProfile(profile) : services->edits().updateShiftProfile(profile);
    // Sent even when the write gave nothing back, and before the caller has the result: direct
    // listeners read the list while the save call is still running.
    emit changed();
    return stored;
}

std::optional<model::ShiftProfile> StoreShiftProfilesPort::active() const {
    return deps_.holder->active();
}

void StoreShiftProfilesPort::select(const std::optional<model::ShiftProfile>& profile) {
    deps_.holder->select(profile);
}

std::string StoreShiftProfilesPort::userId() const {
    return deps_.userId();
}

} // namespace halvex::app
