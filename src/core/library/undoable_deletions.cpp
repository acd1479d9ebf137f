/*
 * Turns a deletion into a commit that writes and an undo that shows the record again, both handed
 * to the undo manager under a key. The path is the same for records: check that the store can be
 * used, add the id to a pending set, tell the lists, schedule, show the snackbar with that key.
 * Backup files have no pending set; their new name hides them. Errors are caught and reported
 * inside the callbacks as well, because those run later, outside the method that scheduled them.
 */
#include "library/undoable_deletions.h"

#include <chrono>

namespace halvex::library {

using model::FMLap;
using model::FMSession;
using model::ObjectId;

namespace {

// Hiding and undoing answer a user's action, so the session lists are told with no debounce; after
// a commit the record was already hidden and the refresh may wait.
constexpr std::chrono::milliseconds kAtOnce{0};

} // namespace

UndoableDeletions::UndoableDeletions(StoreHandle& handle, StoreRevisions& revisions, UndoManager& undo,
                                     SessionEdits& edits, BackupServices& backups, StoreScreens& screens,
                                     ShiftProfileSelection& selection, store::FileOps& files)
    : handle_(handle)
    , revisions_(revisions)
    , undo_(undo)
    , edits_(edits)
    , backups_(backups)
    , screens_(screens)
    , selection_(selection)
    , files_(files) {}

std::vector<model::ObjectId> UndoableDeletions::idsOf(const std::set<std::string, std::less<>>& hexIds) {
    std::vector<model::ObjectId> ids;
    for (const auto& hex : hexIds) {
        // Text that does not parse as an id is left out, so the result can be shorter than the
        // set.
        if (const auto id = model::ObjectId::fromHex(hex)) {
            ids.push_back(*id);
        }
    }
    return ids;
}

void UndoableDeletions::clearPending() {
    // Only the sets are emptied; actions waiting in the undo manager stay there. A session commit
    // that runs after this finds none of its ids in the set and deletes nothing, so pending
    // actions have to be committed before this call.
    pendingLaps_.clear();
    pendingSessions_.clear();
    pendingShiftProfiles_.clear();
}

bool UndoableDeletions::deleteLapUndoable(const FMLap& lap, const FMSession& session) {
    try {
        // The session passed in and the one the lap links to are both checked, since nothing here
        // ensures that they are the same.
        if (!handle_.canUseNow() || edits_.isBeingRecorded(session.id) ||
            (lap.session && edits_.isBeingRecorded(lap.session->id))) {
            return false;
        }
        if (lap.session) {
            // Laps whose own deletion is pending still count.
            const auto owner = handle_.database().session(lap.session->id);
            // The stored session decides, not the copy passed in. With two stored laps, one of
            // them already pending, the count is 2 and the second is still hidden as a lap; with
            // one stored lap the session's own path takes over and the lap's id never enters the
            // lap set.
            if (owner && owner->laps.size() == 1) {
                return deleteSessionUndoable(session, "snackbarLapDeleted").hidden > 0;
            }
        }
        const std::string lapId = lap.id.toHex();
        const ObjectId sessionId = session.id;
        pendingLaps_.insert(lapId);
        revisions_.notifyDeletionsChanged();
        revisions_.notifySessionsChanged(kAtOnce);
        const std::string key = "lap:" + lapId;
        // The callbacks capture ids by value, because the lap and session references may be gone
        // when the window ends.
        undo_.schedule(
            key,
            [this, lapId, lapObjectId = lap.id, sessionId] {
                try {
                    // A backup is scheduled only when the write reports that it took place.
                    if (handle_.writeNow([&](store::Writer& writer) {
                            edits::deleteLap(handle_.database(), writer, lapObjectId, sessionId);
                        })) {
                        backups_.scheduleAutoBackup();
                    }
                } catch (...) {
                    report(std::current_exception());
                }
                // Erased after the write, so the lap stays hidden until it is gone from the store.
                // This also runs after a failed or refused write, and the lap then shows again.
                pendingLaps_.erase(lapId);
                revisions_.notifyDeletionsChanged();
                revisions_.notifySessionsChanged();
            },
            [this, lapId] {
                pendingLaps_.erase(lapId);
                revisions_.notifyDeletionsChanged();
                revisions_.notifySessionsChanged(kAtOnce);
            });
        screens_.showUndoSnackbar("snackbarLapDeleted", key, {});
        return true;
    } catch (...) {
        report(std::current_exception());
        return false;
    }
}

void UndoableDeletions::hideSessions(const std::vector<std::string>& ids) {
    // The ids go in before the lists are told, so a list that rebuilds on the notice already
    // leaves them out.
    pendingSessions_.insert(ids.begin(), ids.end());
    revisions_.notifyDeletionsChanged();
    revisions_.notifySessionsChanged(kAtOnce);
}

void UndoableDeletions::unhideSessions(const std::vector<std::string>& ids,
                                       std::chrono::milliseconds debounce) {
    for (const auto& id : ids) {
        pendingSessions_.erase(id);
    }
    revisions_.notifyDeletionsChanged();
    revisions_.notifySessionsChanged(debounce);
}

void UndoableDeletions::commitSessions(const std::vector<std::string>& ids) {
    try {
        // One write covers the whole batch, and one backup is scheduled for it.
        const bool written = handle_.writeNow([&](store::Writer& writer) {
            for (const auto& hex : ids) {
                const auto id = ObjectId::fromHex(hex);
                // An id that left the pending set meanwhile is no longer to be deleted.
                if (id && pendingSessions_.contains(hex)) {
                    edits::deleteSession(handle_.database(), writer, *id);
                }
            }
        });
        if (written) {
            backups_.scheduleAutoBackup();
        }
    } catch (...) {
        report(std::current_exception());
    }
    // Reached after success, refusal and error alike, so no id stays hidden once its window is
    // over.
    unhideSessions(ids, StoreRevisions::kEditDebounce);
}

SessionDeletion UndoableDeletions::deleteSessionUndoable(const FMSession& session,
                                                         const std::string& messageKey) {
    SessionDeletion outcome;
    try {
        // Leaves hidden at 0 and the flag false, which lets the caller tell an unusable store from
        // a session being recorded.
        if (!handle_.canUseNow()) {
            return outcome;
        }
        if (edits_.isBeingRecorded(session.id)) {
            outcome.refusedBeingRecorded = true;
            return outcome;
        }
        const std::vector<std::string> ids{session.id.toHex()};
        hideSessions(ids);
        outcome.hidden = 1;
        const std::string key = "session:" + ids.front();
        undo_.schedule(
            key, [this, ids] { commitSessions(ids); }, [this, ids] { unhideSessions(ids, kAtOnce); });
        screens_.showUndoSnackbar(messageKey, key, {});
    } catch (...) {
        report(std::current_exception());
    }
    return outcome;
}

SessionDeletion UndoableDeletions::deleteMultipleSessionsUndoable(const std::vector<FMSession>& sessions) {
    SessionDeletion outcome;
    try {
        if (sessions.empty() || !handle_.canUseNow()) {
            return outcome;
        }
        std::vector<std::string> ids;
        for (const auto& session : sessions) {
            // A session left out does not stop the rest: of three, with one being recorded and one
            // no longer stored, hidden is 1 and the flag is true.
            if (edits_.isBeingRecorded(session.id)) {
                outcome.refusedBeingRecorded = true;
                continue;
            }
            if (!handle_.database().session(session.id)) {
                continue;
            }
            ids.push_back(session.id.toHex());
        }
        if (ids.empty()) {
            return outcome;
        }
        hideSessions(ids);
        outcome.hidden = ids.size();
        const auto micros =
            std::chrono::duration_cast<std::chrono::microseconds>(handle_.clock().now().time_since_epoch())
                .count();
        const std::string count = std::to_string(ids.size());
        // The time keeps batches apart, since scheduling under a key in use drops the earlier
        // action. Three sessions at 1700000000000000 microseconds give
        // "sessions:1700000000000000:3".
        const std::string key = "sessions:" + std::to_string(micros) + ":" + count;
        undo_.schedule(
            key, [this, ids] { commitSessions(ids); }, [this, ids] { unhideSessions(ids, kAtOnce); });
        screens_.showUndoSnackbar("snackbarSessionsDeleted", key, {{"count", count}});
    } catch (...) {
        report(std::current_exception());
    }
    return outcome;
}

void UndoableDeletions::deleteShiftProfileUndoable(const model::ShiftProfile& profile) {
    try {
        if (!handle_.canUseNow()) {
            return;
        }
        const auto active = selection_.active();
        // Remembered for the undo, which must not select a profile that was not active before.
        const bool wasSelected = active && active->id == profile.id;
        if (wasSelected) {
            selection_.select(std::nullopt);
        }
        const std::string id = profile.id.toHex();
        const ObjectId objectId = profile.id;
        pendingShiftProfiles_.insert(id);
        revisions_.notifyDeletionsChanged();
        const std::string key = "shiftProfile:" + id;
        undo_.schedule(
            key,
            [this, id, objectId] {
                try {
                    if (handle_.writeNow([&](store::Writer& writer) {
                            writer.remove(store::RecordType::shiftProfile, objectId);
                        })) {
                        backups_.scheduleAutoBackup();
                    }
                } catch (...) {
                    report(std::current_exception());
                }
                pendingShiftProfiles_.erase(id);
                revisions_.notifyDeletionsChanged();
            },
            [this, id, objectId, wasSelected] {
                pendingShiftProfiles_.erase(id);
                try {
                    if (wasSelected && handle_.canUseNow()) {
                        // Read again by id, so the selection gets the profile as stored now, and
                        // one that has gone meanwhile is not selected.
                        if (auto stored = handle_.database().shiftProfile(objectId)) {
                            selection_.select(stored);
                        }
                    }
                } catch (...) {
                    report(std::current_exception());
                }
                revisions_.notifyDeletionsChanged();
            });
        screens_.showUndoSnackbar("snackbarShiftProfileDeleted", key, {});
    } catch (...) {
        report(std::current_exception());
    }
}

void UndoableDeletions::deleteBackupUndoable(const std::filesystem::path& path) {
    try {
        // Anything but an existing file is ignored: no rename, no snackbar.
        if (files_.status(path).kind != store::FileKind::file) {
            return;
        }
        const auto millis =
            std::chrono::duration_cast<std::chrono::milliseconds>(handle_.clock().now().time_since_epoch())
                .count();
        // The suffix is added to the full path, so the file stays in its folder: "a.hxb" at
        // 1700000000000 ms becomes "a.hxb.pending_delete.1700000000000". Both callbacks capture
        // this path, as the time cannot be worked out again later.
        const std::filesystem::path pending(path.string() + std::string(kPendingDeleteInfix) +
                                            std::to_string(millis));
        files_.rename(path, pending);
        revisions_.notifyDeletionsChanged();
        const std::string key = "backup:" + path.string();
        undo_.schedule(
            key,
            [this, pending] {
                try {
                    // The renamed file may have been removed from outside during the window; then
                    // there is nothing to do.
                    if (files_.status(pending).kind == store::FileKind::file) {
                        files_.remove(pending);
                    }
                } catch (...) {
                    report(std::current_exception());
                }
                revisions_.notifyDeletionsChanged();
            },
            [this, path, pending] {
                try {
                    if (files_.status(pending).kind == store::FileKind::file) {
                        files_.rename(pending, path);
                    }
                } catch (...) {
                    report(std::current_exception());
                }
                revisions_.notifyDeletionsChanged();
            });
        screens_.showUndoSnackbar("snackbarBackupDeleted", key, {});
    } catch (...) {
        report(std::current_exception());
        // The failure may have come before or after the rename, so the lists are told to look
        // again in either case.
        revisions_.notifyDeletionsChanged();
    }
}

} // namespace halvex::library
