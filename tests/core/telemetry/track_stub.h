/*
 * Maps a few fixed ordinals to track names and lengths in kilometres through two independent
 * lambdas, both of which ignore the game. An ordinal without an entry gets a name such as "Unknown
 * #7" and the length 0.0.
 */
#pragma once

// A tiny stand-in for the catalogue's track tables.

#include "telemetry/track_lookup.h"

#include <string>

namespace halvex::testing {

inline telemetry::TrackLookup stubTracks() {
    return {.trackName = [](std::int64_t ordinal, model::GameId) -> std::string {
                switch (ordinal) {
                case 530:
                    return "Spa-Francorchamps";
                case 860:
                    return "Brands Hatch (Grand Prix)";
                case 100:
                    return "Five Kilometre Test Loop";
                }
                return "Unknown #" + std::to_string(ordinal);
            },
            .trackDistanceKm = [](std::int64_t ordinal, model::GameId) -> double {
                switch (ordinal) {
                case 530:
                    return 7.0051640625;
                case 860:
                    return 3.91533740234375;
                case 100:
                    return 5.0;
                // 3 has a length but no name, so it stands for "Unknown #3" with 3.0 km.
                case 3:
                    return 3.0;
                }
                return 0.0;
            }};
}

} // namespace halvex::testing
