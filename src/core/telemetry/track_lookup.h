#pragma once

// The two track facts the decoders need from the reference tables: a track's
// display name and its length. The tables live in the catalogue area; the
// decoders take them as functions so that they can be wired to the real tables
// by the application and to small stubs in tests.

#include "model/enums.h"
#include "model/text_lookup.h"

#include <cstdint>
#include <functional>
#include <string>

namespace halvex::telemetry {

struct TrackLookup {
    // Display name of a track ordinal for a game; "Unknown #<ordinal>" for an
    // ordinal the game's table lacks.
    std::function<std::string(std::int64_t ordinal, model::GameId game)> trackName;
    // Track length in km; 0 for an ordinal the game's table lacks.
    std::function<double(std::int64_t ordinal, model::GameId game)> trackDistanceKm;

    // The name, or "Unknown #<ordinal>" when no name function is set.
    std::string nameOf(std::int64_t ordinal, model::GameId game) const;
    // The length, or 0 when no length function is set or it gives no finite value.
    double distanceOf(std::int64_t ordinal, model::GameId game) const;
};

// The lookup over the catalogue's track tables; Forza track names go through
// `translate` (the user-interface text table).
TrackLookup catalogTrackLookup(model::TextLookup translate = {});

} // namespace halvex::telemetry
