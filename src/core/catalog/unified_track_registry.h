#pragma once

// The cross-game list of real-world track layouts. Each layout has a stable
// text id and, for Forza Motorsport, F1 25 and Project Motor Racing, the
// number under which that game knows it, so a track chosen once matches
// sessions of every game. Forza Horizon 5 and Le Mans Ultimate have no column.

#include "model/enums.h"

#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace halvex::catalog {

struct UnifiedTrack {
    std::string_view id;      // lower snake case, unique
    std::string_view name;    // display name, unique
    std::string_view country; // ISO 3166-1 alpha-3
    // One entry per game that has the layout (only forzaMotorsport, f125 and
    // projectMotorRacing); never a negative value.
    std::map<model::GameId, std::int64_t> gameOrdinals;

    bool existsInGame(model::GameId game) const;
};

// Every member is static; the list is built on first use and never changes.
// Returned pointers stay valid for the life of the process.
class UnifiedTrackRegistry {
public:
    UnifiedTrackRegistry() = delete;

    // Every track, sorted by name in byte order of the UTF-8 text
    // (case-sensitive; accented letters after every unaccented one).
    static std::vector<const UnifiedTrack*> getAllTracks();

    // The tracks that exist in at least one of `games`, sorted as
    // getAllTracks; every track when `games` is empty.
    static std::vector<const UnifiedTrack*> getTracksForGames(std::span<const model::GameId> games);

    // The track with exactly this id, or null.
    static const UnifiedTrack* findById(std::string_view id);

    // The first track, in registry order, that the game knows under this
    // ordinal, or null (always null for Forza Horizon 5 and Le Mans Ultimate).
    static const UnifiedTrack* findByGameOrdinal(model::GameId game, std::int64_t ordinal);
};

} // namespace halvex::catalog
