#pragma once

// How another screen opens a lap's insights: the lap insights screen's object
// answers to these, and the screens that hand it a lap (the recording page's
// tapped row, a session's lap list) find it by its route ("NewLapInsights")
// through ScreenContext::screenOf. On the UI thread.

#include "library/lap_preparation.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"

#include <optional>
#include <vector>

namespace halvex::app {

class LapInsightsOpener {
public:
    virtual ~LapInsightsOpener() = default;

    // The detached copy of a lap and its session that the store's lap
    // preparation made (the recording page's hand-off); `recording`: opened
    // from the running recording.
    virtual void openRecordedLap(const library::LapInsightsPayload& payload, bool recording) = 0;
    // A stored lap of a session's lap list: the lap (with its packets), its
    // session, the session's laps (their figures) and how many laps the list
    // shows.
    virtual void openStoredLap(const model::FMLap& lap, const model::FMSession& session,
                               const std::vector<model::FMLap>& sessionLaps, int sessionLapCount) = 0;
};

} // namespace halvex::app
