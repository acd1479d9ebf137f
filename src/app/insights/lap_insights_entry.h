#pragma once

// What the lap insights screen is opened with, from either of its callers:
// the recording page's prepared copy of a lap (detached: no database record
// behind it, always valid, never watched) or a stored lap of a session's lap
// list (watched for its stored changes).

#include "analysis/lap_insights_load.h"
#include "library/lap_preparation.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"

#include <optional>
#include <vector>

namespace halvex::app {

struct LapInsightsEntry {
    model::FMLap lap; // with its packets
    model::FMSession session;
    // The session's laps: their figures (the session best); their packets
    // are not kept.
    std::vector<model::FMLap> sessionLaps;
    // The number of laps of the list the screen was opened from; none from
    // the recording page.
    std::optional<int> sessionLapCount;
    bool isRecording = false;
    bool detached = false;

    // The recording page's hand-off.
    static LapInsightsEntry fromRecording(const library::LapInsightsPayload& payload, bool recording);
    // A session's lap list.
    static LapInsightsEntry fromLapList(model::FMLap lap, model::FMSession session,
                                        std::vector<model::FMLap> sessionLaps, int sessionLapCount);

    // What a load reads of it.
    analysis::LapInsightsInput input() const;
};

} // namespace halvex::app
