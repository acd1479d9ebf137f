#pragma once

// The repair of game names in older files: sessions and laps whose "game_id"
// is empty or missing read as Forza Motorsport, so they are given
// "forzaMotorsport"; then every lap linked to a session takes that session's
// game. Runs after the main handle has opened the file.

#include "store/database.h"

#include <cstddef>

namespace halvex::store {

struct GameIdRepairResult {
    std::size_t sessions = 0; // sessions given "forzaMotorsport"
    std::size_t laps = 0;     // laps changed by either step

    bool operator==(const GameIdRepairResult&) const = default;
};

// In one write; observers hear of every record it changed. Throws what the
// write throws; the file is then unchanged.
GameIdRepairResult normalizeLegacyGameIds(Database& database);

} // namespace halvex::store
