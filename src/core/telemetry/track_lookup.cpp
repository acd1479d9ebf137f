/*
 * Wraps two replaceable functions so that decoders get a usable name and length even when one is
 * unset, and builds the pair that reads the catalogue.
 */
#include "telemetry/track_lookup.h"

#include "catalog/display_helpers.h"
#include "catalog/forza_car_catalog.h"

#include <cmath>
#include <utility>

namespace halvex::telemetry {

std::string TrackLookup::nameOf(std::int64_t ordinal, model::GameId game) const {
    if (trackName) {
        return trackName(ordinal, game);
    }
    return catalog::unknownNumberName(ordinal);
}

double TrackLookup::distanceOf(std::int64_t ordinal, model::GameId game) const {
    if (!trackDistanceKm) {
        return 0.0;
    }
    const double km = trackDistanceKm(ordinal, game);
    // NaN and infinity become 0, so callers have one value to test for an unknown length.
    return std::isfinite(km) ? km : 0.0;
}

TrackLookup catalogTrackLookup(model::TextLookup translate) {
    TrackLookup lookup;
    // The closure owns the translator, so the lookup stays usable after this function returns.
    lookup.trackName = [translate = std::move(translate)](std::int64_t ordinal, model::GameId game) {
        return catalog::getTrackName(ordinal, game, translate);
    };
    lookup.trackDistanceKm = [](std::int64_t ordinal, model::GameId game) {
        return catalog::getTrackDistance(ordinal, game);
    };
    return lookup;
}

} // namespace halvex::telemetry
