#pragma once

// What the comparison is opened with: the lap the user came from, the second
// lap (a lap picked from a session, or a downloaded community lap) and, for
// a community lap, what the comparison reads of its shared metadata. A lap
// may come without its packets (a picker's row): the load reads it by id.

#include "model/enums.h"
#include "model/fm_lap.h"

#include <cstdint>
#include <optional>
#include <string>

namespace halvex::app {

// What the comparison reads of a downloaded lap's shared metadata; the
// community laps page fills it.
struct CommunityLapMetadata {
    model::GameId game = model::GameId::forzaMotorsport;
    std::int64_t carOrdinal = 0;
    std::string carClass{};
    std::int64_t performanceIndex = 0;
};

struct ComparisonEntry {
    model::FMLap lap1 = model::FMLap::empty();
    model::FMLap lap2 = model::FMLap::empty();
    // The game of lap 1's session (which orients the map's lines); none for
    // a lap without one.
    std::optional<model::GameId> sessionGame{};
    // Set only when lap 2 is a downloaded community lap.
    std::optional<CommunityLapMetadata> sharedLapMetadata{};

    // Both laps are of one game: lap 1's, which a community lap's metadata
    // must name too. Forza Motorsport and Forza Horizon 5 are two games.
    bool sameGame() const;
};

} // namespace halvex::app
