#pragma once

// Bringing the records of one database file into another without changing
// any record the target holds: a record whose id the target has already
// stays as the target has it. Records keep their owner. Used by the restore
// of an empty database from a backup and by the migration of a second
// account's per-user file into the stable file.

#include "store/database.h"

#include <cstddef>

namespace halvex::store {

struct MergeCounts {
    std::size_t sessions = 0;
    std::size_t laps = 0;
    std::size_t shiftProfiles = 0;
    std::size_t udpTargets = 0;
    // Laps of the source left there: unreadable, or of a session that is.
    std::size_t damaged = 0;
};

// Adds, through `writer` (a write of `target`), every record of `source` the
// target lacks. The sessions' figures and lists are read first, the laps with
// their packets one at a time. A row of the source that cannot be read
// (reported by the source's handle) stays there, and so do the laps of a
// session that cannot be read; an added session lists only the laps stored.
MergeCounts addMissingRecords(Writer& writer, const Database& target, Database& source);

} // namespace halvex::store
