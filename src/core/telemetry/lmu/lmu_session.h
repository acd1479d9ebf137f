#pragma once

// The Le Mans Ultimate session object. It holds nothing: the game reports its
// own lap and sector times, so the session only settles the lap that is open
// when the user stops a recording.

#include "model/lap_telemetry.h"
#include "telemetry/game_session.h"

#include <span>

namespace halvex::telemetry {

class LMUSession {
public:
    // The lap time and sectors to store for the open lap.
    //  - sectors: the sector times gathered for the lap; only the first two
    //    are used, missing ones count as 0;
    //  - hasGameLapTime: the latest frame's last-lap time is finite and above 0;
    //  - gameLapTime: that time (s), 0 when the frame has none.
    // The lap time is gameLapTime when usable, else the series' lapTime when
    // finite and above 0, else its lastLapTime whatever it holds; sector 3 is
    // the rest of the lap (0 when that is not positive). When all three
    // sectors are positive and add up to 15 s to 3,600 s, their sum becomes
    // the lap time. sectorsRecalculated is always false.
    StopRecordingResult onStopRecording(std::span<const double> sectors, bool hasGameLapTime,
                                        const model::LapTelemetry& telemetry, double gameLapTime) const;
};

} // namespace halvex::telemetry
