#pragma once

// Bringing the records of one database file into another.
//
// addMissingRecords adds what the target lacks and changes no record the
// target holds: a record whose id the target has already stays as the target
// has it. Records keep their owner. Used by the restore of an empty database
// from a backup and by the migration of a second account's per-user file
// into the stable file.
//
// mergeTransferRecords takes in a transfer file (a session with its laps, or
// a lap with its session, from this or another installation): records are
// matched by object id, and a local record takes the file's fields only when
// the file's is strictly newer (its last-modified time). Only the laps that
// hold packets come in. A record of the file's whose id is stored here under
// another owner is a conflict, left alone: a file never re-owns, rewrites or
// takes over a local record of someone else. Nothing is ever deleted.
//
// Both read the source one session at a time (forEachSession), its laps with
// their packets one at a time, so that a large file is never held whole.

#include "store/database.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace halvex::store {

struct MergeCounts {
    std::size_t sessions = 0;
    std::size_t laps = 0;
    std::size_t shiftProfiles = 0;
    std::size_t udpTargets = 0;
    // Laps of the source left there: unreadable, or of a session that is.
    std::size_t damaged = 0;
};

// Calls `visit` for each session of `source`, in the order they were stored,
// reading each (with its `laps` list) only when its turn comes. A session row
// that cannot be read (reported by the source's handle) comes as null.
void forEachSession(
    const Database& source,
    const std::function<void(const model::ObjectId& id, const model::FMSession* session)>& visit);

// Adds, through `writer` (a write of `target`), every record of `source` the
// target lacks. The sessions' figures and lists are read first, the laps with
// their packets one at a time. A row of the source that cannot be read
// (reported by the source's handle) stays there, and so do the laps of a
// session that cannot be read; an added session lists only the laps stored.
MergeCounts addMissingRecords(Writer& writer, const Database& target, Database& source);

struct TransferMergeOptions {
    // The signed-in user's id: a session of another owner comes in `shared`,
    // a restricted imported session.
    std::string userId;
    // Called before each lap with packets is read; it may throw to stop the
    // merge (the caller's write then rolls back).
    std::function<void()> beforeLap{};
};

struct TransferMergeCounts {
    std::size_t sessions = 0;        // created
    std::size_t updatedSessions = 0; // stored here already and changed
    std::size_t laps = 0;            // created, or overwritten by the file's
    std::size_t skippedNoData = 0;   // laps of the file without packets
    // Sessions and laps of the file whose id is stored here under another
    // owner; such a session's laps are not looked at.
    std::size_t conflicts = 0;
    // Sessions whose lap lists changed because a local lap moved into one of
    // the file's sessions: the session it left and the one it joined.
    std::vector<model::ObjectId> relinked;

    bool changed() const { return sessions > 0 || updatedSessions > 0 || laps > 0 || !relinked.empty(); }
};

// Merges every session of `source` that holds at least one lap with packets
// into `target` through `writer` (a write of `target`):
//  - a session new here is stored with the file's ids, owner and fields (its
//    game and session type normalised), `shared` set when the file says so or
//    its owner is not the user;
//  - a session stored here under the same owner takes the file's fields when
//    the file's is newer; its `shared` flag is set when it was, when the
//    file's is, or when the owner is not the user;
//  - each lap with packets is stored when new here, or takes the file's
//    fields and packets when the file's is newer or the local lap has no
//    packets; a local lap of another session moves into the file's session
//    (out of its former session's list, both listed in `relinked`).
// The source's read errors (a damaged row, a lap beyond its handle's packet
// limits) stop the merge.
TransferMergeCounts mergeTransferRecords(Writer& writer, const Database& target, const Database& source,
                                         const TransferMergeOptions& options);

} // namespace halvex::store
