/*
 * Builds the value that opens the lap insights screen, from a recording's payload or from a stored
 * session's list, with packets kept for the opened lap and dropped for the session's other copies,
 * and hands the loader the subset it reads.
 */
#include "app/insights/lap_insights_entry.h"

#include <utility>

namespace halvex::app {

namespace {

// The parameter is taken by value: an lvalue list is copied and the source keeps its packets,
// while a moved list is stripped without a copy.
std::vector<model::FMLap> withoutPackets(std::vector<model::FMLap> laps) {
    for (auto& lap : laps) {
        lap.data = {};
    }
    return laps;
}

} // namespace

LapInsightsEntry LapInsightsEntry::fromRecording(const library::LapInsightsPayload& payload, bool recording) {
    return {.lap = payload.lap(),
            .session = payload.session,
            .sessionLaps = withoutPackets(payload.laps),
            .sessionLapCount = std::nullopt,
            .isRecording = recording,
            .detached = true};
}

LapInsightsEntry LapInsightsEntry::fromLapList(model::FMLap lap, model::FMSession session,
                                               std::vector<model::FMLap> sessionLaps, int sessionLapCount) {
    return {.lap = std::move(lap),
            .session = std::move(session),
            .sessionLaps = withoutPackets(std::move(sessionLaps)),
            .sessionLapCount = sessionLapCount,
            .isRecording = false,
            .detached = false};
}

analysis::LapInsightsInput LapInsightsEntry::input() const {
    return {.lap = lap,
            .game = session.gameId(),
            .trackOrdinal = session.trackOrdinal,
            .sessionLaps = sessionLaps};
}

} // namespace halvex::app
