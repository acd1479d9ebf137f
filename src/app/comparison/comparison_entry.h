#pragma once

// What the comparison is opened with: the lap the user came from, the second
// lap (a lap picked from a session, or a downloaded community lap) and, for
// a community lap, what the comparison reads of its shared metadata. A lap
// may come without its packets (a picker's row): the load reads it by id.

#include "app/analysis/comparison_opener.h"
#include "model/enums.h"
#include "model/fm_lap.h"

#include <cstdint>
#include <optional>
#include <string>

namespace halvex::app {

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
