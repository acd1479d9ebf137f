#pragma once

// The restore of a backup into a database that holds no session, at start.
//
// It only ever adds: the backup's sessions, laps, shift profiles and UDP
// targets are copied into the open database, in one write, next to whatever
// it holds already (a stored record with the same id is kept as it is). No
// file is replaced. Before anything is written the database file is copied
// to "<file>.before-restore-<ms>", and a backup is used only when it checks
// out (backup_verification.h: a whole file of this schema, a full backup,
// nothing in it this program does not make).

#include "library/backup_verification.h"
#include "model/crash_reporter.h"
#include "model/value_types.h"
#include "store/database.h"
#include "telemetry/debug_log.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace halvex::library {

struct EmptyRestoreOutcome {
    std::optional<std::filesystem::path> restoredFrom;
    std::optional<std::filesystem::path> safetyCopy;
    std::size_t sessions = 0;
    std::size_t laps = 0;
    // Laps of the backup left there: unreadable, or of a session that is.
    std::size_t damaged = 0;
    // The backups passed over, each with its reason.
    std::vector<std::pair<std::filesystem::path, std::string>> refused;
};

// Copies the newest usable backup of `newestFirst` into `database`, which
// must hold no session (otherwise nothing happens). restoredFrom is none when
// no backup checked out. Throws when the safety copy or the write fails; the
// database is then unchanged.
EmptyRestoreOutcome restoreIntoEmptyDatabase(store::Database& database,
                                             const std::vector<model::Backup>& newestFirst,
                                             std::chrono::system_clock::time_point now,
                                             const telemetry::DebugLog& log = {});

} // namespace halvex::library
