#pragma once

// The shift-profile screens' port as the program gives it: the signed-in
// user's store services (the list by name, the undoable deletion, the save)
// and the main window's selected profile (app/controllers/
// shift_profile_holder.h). It tells `changed` when the database has opened,
// when the deletions' revision rises (a deletion, its undo, its commit),
// after a save and when the selection moves. Main thread only.

#include "app/controllers/shift_profile_holder.h"
#include "app/shift_profiles/shift_profiles_port.h"
#include "library/store_revisions.h"

#include <functional>
#include <string>

namespace halvex::library {
class SessionStoreServices;
}

namespace halvex::app {

class StoreShiftProfilesPort final : public ShiftProfilesPort {
    Q_OBJECT

public:
    struct Dependencies {
        ShiftProfileHolder* holder = nullptr; // required
        // The open store's services; null before the open and after close.
        std::function<library::SessionStoreServices*()> services{}; // required
        // Whether the database's open has ended (opened or failed); required.
        std::function<bool()> openEnded{};
        // The signed-in user's id; required.
        std::function<std::string()> userId{};
    };

    // Throws std::invalid_argument without a required dependency.
    explicit StoreShiftProfilesPort(Dependencies dependencies, QObject* parent = nullptr);

    std::optional<std::vector<model::ShiftProfile>> profiles() override;
    bool pendingDeletion(const model::ShiftProfile& profile) const override;
    void deleteUndoable(const model::ShiftProfile& profile) override;
    std::optional<model::ShiftProfile> store(const model::ShiftProfile& profile, bool created) override;
    std::optional<model::ShiftProfile> active() const override;
    void select(const std::optional<model::ShiftProfile>& profile) override;
    std::string userId() const override;

public slots:
    // The database's open has ended: its deletions are followed, the list
    // read again.
    void databaseOpenEnded();

private:
    library::SessionStoreServices* open() const;
    // Follows the deletions of the services open now.
    void watch();

    Dependencies deps_;
    library::StoreRevisions::Watch deletions_;
    const library::SessionStoreServices* watched_ = nullptr;
};

} // namespace halvex::app
