#pragma once

// Repairs of stored data that run when the main window opens the database
// (beside store/game_id_repair.h).

#include "model/box.h"
#include "store/database.h"
#include "telemetry/debug_log.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace halvex::library {

struct OwnerRepairResult {
    std::size_t sessions = 0;
    std::size_t laps = 0;

    bool operator==(const OwnerRepairResult&) const = default;
};

// Gives the signed-in user the records of their former account and the
// records stored before owners were recorded: sessions whose owner is the
// former id or empty, and laps likewise. Records of any other owner keep
// their owner, and so does everything of a shared session (its laps too):
// records shared into this database, or recorded by another account on this
// computer, are never taken over. Shift profiles and UDP targets keep their
// owners. Nothing happens without a signed-in user. One write; prints
// "[Migration] Migrating ownerId from <old> to <user>" and "[Migration]
// ownerId migration completed successfully" when there is something to move.
// Throws what the write throws (the file is then unchanged).
OwnerRepairResult repairOwnerIds(store::Database& database, const std::string& userId,
                                 const std::optional<std::string>& oldUserId,
                                 const telemetry::DebugLog& log = {});

// The settings key that records the Project Motor Racing car repair as done.
inline constexpr std::string_view kPmrCarRepairKey = "migration.pmr.zeroCarOrdinal.v1";

struct PmrRepairResult {
    std::size_t scanned = 0;    // Project Motor Racing sessions with car ordinal 0
    std::size_t fixed = 0;      // given another ordinal
    std::size_t unresolved = 0; // no car of that name

    bool operator==(const PmrRepairResult&) const = default;
};

// Once per installation: Project Motor Racing sessions stored with car
// ordinal 0 get the ordinal of the car their carPerformanceIndex names (short
// name, else full name, letter case and surrounding blanks ignored), and the
// car's class when they have none. The key is set only after the write has
// committed, so a failed repair runs again at the next start. None when the
// key was already set. Prints "[PMR Migration] zero carOrdinal migration
// done. scanned=<n> fixed=<n> unresolved=<n>". Throws what the write throws.
std::optional<PmrRepairResult> repairPmrZeroCarOrdinals(store::Database& database, model::Box& settings,
                                                        const telemetry::DebugLog& log = {});

} // namespace halvex::library
