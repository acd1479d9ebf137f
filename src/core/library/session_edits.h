#pragma once

// The edits of stored sessions, laps and shift profiles outside recording, and
// the tests that keep records of another owner from being passed on.
//
// Every edit is a guarded write (store_handle.h): it does nothing when the
// database cannot be used now, and its body does nothing when the database
// was closed, restored or reopened meanwhile. Bodies find their records again
// by id, so they work on the stored state, not on the caller's copy. After a
// write the automatic backup is armed and (except for lap types and shift
// profiles) the session lists are told, with the edit debounce. No edit
// throws: errors go to the crash-report service (the released-handle error is
// dropped) and to the low-storage check.
//
// Edits that would take laps away from the session being recorded (deleting,
// splitting or merging it while a recording runs) are refused: the lap writer
// would recreate the session from its next lap and the earlier laps would be
// lost.

#include "library/store_handle.h"
#include "library/store_neighbours.h"
#include "library/store_revisions.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "model/shift_profile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace halvex::library {

enum class MergeOutcome {
    started,        // the write is queued
    unavailable,    // the database cannot be used now
    sameSession,    // a session cannot absorb itself
    restricted,     // a record of another owner: viewed, never merged
    otherOwner,     // the two sessions belong to different owners
    otherGame,      // ordinals of different games do not describe the same track or car
    firstHasNoLaps, // nothing to continue the numbering from
    beingRecorded,  // one of them is the session being recorded
};

class SessionEdits {
public:
    // The references must outlive the edits.
    SessionEdits(StoreHandle& handle, StoreRevisions& revisions, BackupServices& backups,
                 StoreScreens& screens, const RecordingView& recording);

    // Sets (none clears) the lap's type, stamps the lap, and recomputes its
    // session's best sectors. At once; no sessions notification.
    void setLapType(const model::FMLap& lap, std::optional<model::LapType> type);
    // The labels a laps list found, as one write: each listed lap that is
    // still stored without a type takes its type and is stamped (a lap typed
    // meanwhile keeps its type), and each session touched has its best
    // sectors recomputed once. At once; no sessions notification. False when
    // nothing was written.
    bool setLapTypes(const std::vector<std::pair<model::ObjectId, model::LapType>>& labels);
    void setSessionType(const model::FMSession& session, model::SessionType type);
    void renameSession(const model::FMSession& session, std::string name);
    void editSessionNotes(const model::FMSession& session, std::string notes);
    // Then closes the positions dialog.
    void updateRacePositions(const model::FMSession& session, std::int64_t start, std::int64_t finish);

    // Moves the laps numbered first..last into a new session (name "<name>
    // (first-last)", or "Session first-last" for an unnamed one; dated when
    // its first lap was recorded) and renumbers both sessions' laps 1, 2, ...
    // At once; the new session, or none when nothing was moved.
    std::optional<model::FMSession> splitSession(const model::FMSession& session, std::int64_t first,
                                                 std::int64_t last);

    // The second session's laps continue the first's numbering in the first,
    // which takes the second's date and finishing position and is marked
    // merged; the second is deleted. Then closes the topmost route.
    MergeOutcome mergeSessions(const model::FMSession& first, const model::FMSession& second);

    // Deletes the lap and recomputes the session's best sectors; the only lap
    // of a session takes the session with it (and closes the topmost route).
    void deleteLap(const model::FMLap& lap, const model::FMSession& session);
    // Deletes the session's laps, then the session.
    void deleteSession(const model::FMSession& session);

    // The profile stamped and stored (an update replaces the stored profile
    // of the same id); the stored copy, or none on failure.
    std::optional<model::ShiftProfile> addShiftProfile(model::ShiftProfile profile);
    std::optional<model::ShiftProfile> updateShiftProfile(model::ShiftProfile profile);
    // Every profile, by name; empty while the database cannot be used.
    std::vector<model::ShiftProfile> shiftProfiles();

    // A record is restricted when a user is signed in and the record's owner
    // is someone else: shared into this database, or recorded by another
    // local account. It is listed and viewed, never exported, shared,
    // counted in statistics or merged. A lap without a session goes by its
    // own owner.
    bool isRestrictedImportedSession(const model::FMSession& session) const;
    bool isRestrictedImportedLap(const model::FMLap& lap) const;
    bool canShareLapToCommunity(const model::FMLap& lap) const { return !isRestrictedImportedLap(lap); }
    bool canExportSessionTabular(const model::FMSession& session) const {
        return !isRestrictedImportedSession(session);
    }

    // The session is the one a running recording writes to.
    bool isBeingRecorded(const model::ObjectId& sessionId) const;

private:
    void afterWrite(bool notifySessions = true);
    bool queueSessionEdit(const model::FMSession& session, std::function<void(model::FMSession&)> change);
    std::optional<model::ShiftProfile> storeShiftProfile(model::ShiftProfile profile);

    StoreHandle& handle_;
    StoreRevisions& revisions_;
    BackupServices& backups_;
    StoreScreens& screens_;
    const RecordingView& recording_;
};

// Write bodies shared with the undoable deletions. Each finds its records by
// id and does nothing for a record that is gone.
namespace edits {

// Sets the lap's and the session's last-modified time.
void stampLap(model::FMLap& lap, model::Timestamp now);
void stampSession(model::FMSession& session, model::Timestamp now);

// The session's best sectors from its stored laps (0, 0, 0 without laps).
void recomputeBestSectors(store::Database& database, store::Writer& writer, const model::ObjectId& sessionId);

// Deletes the lap, then recomputes the session's best sectors.
void deleteLap(store::Database& database, store::Writer& writer, const model::ObjectId& lapId,
               const model::ObjectId& sessionId);

// Deletes every lap of the session's list, then the session. False when the
// session is gone.
bool deleteSession(store::Database& database, store::Writer& writer, const model::ObjectId& sessionId);

} // namespace edits

} // namespace halvex::library
