#include "telemetry/track_lookup.h"

#include <cmath>

namespace halvex::telemetry {

std::string TrackLookup::nameOf(std::int64_t ordinal, model::GameId game) const {
    if (trackName) {
        return trackName(ordinal, game);
    }
    return "Unknown #" + std::to_string(ordinal);
}

double TrackLookup::distanceOf(std::int64_t ordinal, model::GameId game) const {
    if (!trackDistanceKm) {
        return 0.0;
    }
    const double km = trackDistanceKm(ordinal, game);
    return std::isfinite(km) ? km : 0.0;
}

} // namespace halvex::telemetry
