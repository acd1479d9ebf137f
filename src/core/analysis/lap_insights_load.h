#pragma once

// One load of the lap insights screen, the work its background job does: the
// track definition of the session's track (and, for an F1 lap, its outline
// fitted to the lap's line: outline_fit.h), the lap's packets decoded
// (series/stored_lap_decoder.h), the insights view of them (m/s and °C: the
// screen converts into the user's units as it shows them, so no unit is read
// here) and the lap's figures, with the session best lap. Plain values in,
// one whole result out, so that an older load never mixes with a newer one.

#include "analysis/insights_series.h"
#include "analysis/lap_figures.h"
#include "analysis/outline_fit.h"
#include "catalog/track_definition.h"
#include "catalog/track_loader.h"
#include "model/enums.h"
#include "model/fm_lap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace halvex::analysis {

struct LapInsightsInput {
    model::FMLap lap; // with its packets
    model::GameId game = model::GameId::forzaMotorsport;
    std::int64_t trackOrdinal = -1;
    // The laps of the session, for its best lap; their packets are not read.
    std::vector<model::FMLap> sessionLaps;
};

struct LapInsights {
    std::shared_ptr<const catalog::TrackDefinition> track; // null: no map of the track
    std::shared_ptr<const InsightsSeries> series;
    LapFigures figures;
    std::optional<double> sessionBestLapTime;
    // The track's outline over the lap's line, for an F1 lap (an F1 25
    // session, or F1 packets) whose track has an outline that matches it.
    std::optional<FittedTrackMap> trackMap;
};

// The load of `input`; none when `stop` was requested before it ended.
// `tracks` null: no track definition. Throws what decoding throws.
std::optional<LapInsights> loadLapInsights(const LapInsightsInput& input, catalog::TrackLoader* tracks,
                                           std::stop_token stop);

} // namespace halvex::analysis
