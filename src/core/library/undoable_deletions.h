#pragma once

// Deletions that the user can take back for the undo window: a lap, a
// session, several sessions, a shift profile, a backup file. The record is
// hidden at once (its id joins a pending set that every list consults, and
// the lists are told), a snackbar offers "Undo changes", and only when the
// window passes is it deleted, by a guarded write that finds it again by id.
// A backup file is renamed to "<path>.pending_delete.<ms>" meanwhile, so the
// backup list no longer shows it.

#include "library/session_edits.h"
#include "library/store_handle.h"
#include "library/store_neighbours.h"
#include "library/store_revisions.h"
#include "library/undo_manager.h"
#include "store/file_ops.h"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::library {

// What a session deletion did: how many sessions it hid for the undo window,
// and whether it left out the session a running recording writes to (that
// one is never deleted: the lap writer would recreate it from its next lap
// and the earlier laps would be lost). The caller tells the user.
struct SessionDeletion {
    std::size_t hidden = 0;
    bool refusedBeingRecorded = false;

    bool operator==(const SessionDeletion&) const = default;
};

class UndoableDeletions {
public:
    static constexpr std::string_view kPendingDeleteInfix = ".pending_delete.";

    // The references must outlive the deletions.
    UndoableDeletions(StoreHandle& handle, StoreRevisions& revisions, UndoManager& undo, SessionEdits& edits,
                      BackupServices& backups, StoreScreens& screens, ShiftProfileSelection& selection,
                      store::FileOps& files);

    // The only lap of its session takes the session with it ("Lap deleted").
    // False when nothing was hidden: the store cannot be used now, the lap's
    // session is being recorded, or reading it failed (reported).
    bool deleteLapUndoable(const model::FMLap& lap, const model::FMSession& session);
    SessionDeletion deleteSessionUndoable(const model::FMSession& session,
                                          const std::string& messageKey = "snackbarSessionDeleted");
    // The sessions still stored, under one key and one snackbar ("@count
    // sessions deleted"); the session being recorded stays.
    SessionDeletion deleteMultipleSessionsUndoable(const std::vector<model::FMSession>& sessions);
    // Also clears the selection when it is this profile; undo selects it again.
    void deleteShiftProfileUndoable(const model::ShiftProfile& profile);
    void deleteBackupUndoable(const std::filesystem::path& path);

    bool isLapPendingDeletion(std::string_view id) const { return pendingLaps_.contains(std::string(id)); }
    bool isSessionPendingDeletion(std::string_view id) const {
        return pendingSessions_.contains(std::string(id));
    }
    bool isShiftProfilePendingDeletion(std::string_view id) const {
        return pendingShiftProfiles_.contains(std::string(id));
    }
    // The sessions and laps hidden now, for the queries that sum over them.
    std::vector<model::ObjectId> pendingSessionIds() const { return idsOf(pendingSessions_); }
    std::vector<model::ObjectId> pendingLapIds() const { return idsOf(pendingLaps_); }

    // The services close: the pending sets are emptied.
    void clearPending();

private:
    static std::vector<model::ObjectId> idsOf(const std::set<std::string, std::less<>>& hexIds);
    void hideSessions(const std::vector<std::string>& ids);
    void unhideSessions(const std::vector<std::string>& ids, std::chrono::milliseconds debounce);
    void commitSessions(const std::vector<std::string>& ids);
    void report(std::exception_ptr error) const { handle_.reportWrite(std::move(error)); }

    StoreHandle& handle_;
    StoreRevisions& revisions_;
    UndoManager& undo_;
    SessionEdits& edits_;
    BackupServices& backups_;
    StoreScreens& screens_;
    ShiftProfileSelection& selection_;
    store::FileOps& files_;
    std::set<std::string, std::less<>> pendingLaps_;
    std::set<std::string, std::less<>> pendingSessions_;
    std::set<std::string, std::less<>> pendingShiftProfiles_;
};

} // namespace halvex::library
