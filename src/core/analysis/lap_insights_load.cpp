/*
 * Builds one lap's result in sequence: session best and track first, then the packets decoded into
 * a series, from which both the figures and the fitted map are computed. The stop token is polled
 * between steps and handed to the decoder. A stop or a decode without a lap discards what was
 * gathered, so the caller gets a finished result or none.
 */
#include "analysis/lap_insights_load.h"

#include "series/stored_lap_decoder.h"

#include <utility>

namespace halvex::analysis {

std::optional<LapInsights> loadLapInsights(const LapInsightsInput& input, catalog::TrackLoader* tracks,
                                           std::stop_token stop) {
    LapInsights out;
    out.sessionBestLapTime = extractSessionBestLap(input.sessionLaps);
    if (tracks != nullptr) {
        out.track = tracks->loadTrack(input.trackOrdinal);
    }
    if (stop.stop_requested()) {
        return std::nullopt;
    }
    auto lap = series::decodeStoredLap(input.game, input.lap.data, {.stop = stop});
    if (!lap) {
        return std::nullopt;
    }
    out.series = std::make_shared<const InsightsSeries>(
        std::move(lap), InsightsOptions{.speedUnit = std::nullopt,
                                        .temperatureUnit = std::nullopt,
                                        .recordedLapTime = input.lap.lapTime});
    if (stop.stop_requested()) {
        return std::nullopt;
    }
    out.figures = computeLapFigures(*out.series, StoredLapFigures::of(input.lap), input.game);
    // Either sign is enough: the session's game, or F1 packets in the lap itself. Otherwise
    // trackMap stays empty.
    const bool f1 = input.game == model::GameId::f125 || out.series->hasF1Telemetry();
    if (f1 && out.track && !out.track->outline.empty()) {
        std::vector<Offset> outline;
        outline.reserve(out.track->outline.size());
        for (const auto& point : out.track->outline) {
            outline.push_back({point.x, point.y});
        }
        out.trackMap = fitTrackMap(outline, out.series->positions(), out.series->trackLines().mirrored);
    }
    return out;
}

} // namespace halvex::analysis
