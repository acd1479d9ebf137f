#pragma once

// What the Forza Motorsport and F1 25 sessions share: the two reference laps
// (the last usable lap and the best) with the live delta against them, the
// lap times at the ends of sectors 1 and 2 of the lap in progress, the
// session's best sectors, and the fuel test for an out-lap.
//
// Times are in seconds, distances in the unit of the lap series (km in the
// live engine).

#include "model/lap_telemetry.h"
#include "telemetry/game_session.h"

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

namespace halvex::telemetry {

class LapReferenceSession : public BaseGameSession {
public:
    // Current lap time minus the reference lap's time at `lapDistance`;
    // positive means slower. The reference is the last lap when
    // `useLastLapReference`, else the best. None while the reference has
    // fewer samples than the session needs. Outside the reference's samples
    // the time of its first or last sample counts; where its distance does
    // not grow, the earlier sample's time.
    std::optional<double> calculateDelta(bool useLastLapReference, double lapDistance,
                                         double currentLapTime) const;

    const model::LapTelemetry& lastLapReference() const { return lastLapReference_; }
    // Its lapTime is the live engine's best lap time for the game.
    const model::LapTelemetry& bestLapReference() const { return bestLapReference_; }

    // Lap time at the end of sector 1, and at the end of sector 2 counted from
    // the lap start; 0 until the game's car gets there.
    double sector1SplitTime() const { return sector1SplitTime_; }
    double sector2SplitTime() const { return sector2SplitTime_; }
    // Both splits back to 0 for a new lap, with the game's own sector tracking.
    virtual void resetSectorSplits() = 0;

    // The session's best sector times; +inf where none is known yet.
    std::array<double, 3> getBestSectors() const { return bestSectors_; }

protected:
    static constexpr double kNoSector = std::numeric_limits<double>::infinity();

    // `minReferenceSamples`: the samples a reference needs before it gives a delta.
    explicit LapReferenceSession(std::size_t minReferenceSamples);

    // Whether the lap was driven without using fuel, which marks an out-lap
    // (the car was refuelled in the pits). With fuel use off in the game
    // every reading is unchanged, so such a lap counts only once the session
    // has seen a lap that used fuel.
    bool detectOutLap(const model::LapTelemetry& lap);
    // Both references, the best sectors and the fuel test back to their start.
    void resetReferences();

    model::LapTelemetry lastLapReference_;
    model::LapTelemetry bestLapReference_;
    double sector1SplitTime_ = 0.0;
    double sector2SplitTime_ = 0.0;
    std::array<double, 3> bestSectors_{kNoSector, kNoSector, kNoSector};

private:
    std::size_t minReferenceSamples_;
    bool fuelUseSeen_ = false;
};

// The time at `distance` along parallel distance and time series (the first
// `count` samples of each, count >= 1): the end times outside them, no
// extrapolation; within, linear between the bracketing samples, or the earlier
// sample's time where the distance does not grow. A NaN distance sample
// counts as beyond every distance.
double referenceTimeAtDistance(const std::vector<double>& distances, const std::vector<double>& times,
                               std::size_t count, double distance);

} // namespace halvex::telemetry
