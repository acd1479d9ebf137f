#pragma once

// The decisions of a lap roll-over that need nothing but numbers: whether the
// finished lap is kept or skipped, when F1 25 sectors must be derived again,
// the Le Mans Ultimate sectors from the scoring record, and the best sectors
// after a kept lap. Times s, distances km.

#include "model/enums.h"

#include <array>
#include <optional>
#include <vector>

namespace halvex::recording {

struct LapKeepInputs {
    model::GameId game = model::GameId::forzaMotorsport;
    bool lapTimeReported = false;       // the game reported the lap time
    std::optional<double> distanceKm{}; // how far the lap went; none when unknown
    double trackLengthKm = 0.0;         // 0 when unknown
    bool firstLapOfRecording = false;
    double maxLapDistanceKm = 0.0; // longest lap distance of the recording so far
    bool negativeDistance = false; // the packet's distance signal has its sign set
};

struct LapKeepDecision {
    bool keep = false;
    // The lap's distance as it is stored (the track length where the lap's
    // own was missing); 0 when unknown.
    double distanceKm = 0.0;
    // Skipped because the distance signal was negative (every game but Le
    // Mans Ultimate).
    bool skippedForNegativeDistance = false;
};

// A lap that covered at least 90 % of the track is kept; a shorter one only
// when it is the recording's first, when Project Motor Racing reported its
// time, or when no earlier lap of the recording had a distance. F1 25 keeps
// no reported lap short of 90 % of a known track. A negative distance signal
// skips the lap, except for Le Mans Ultimate.
LapKeepDecision decideLapKeep(const LapKeepInputs& in);

// F1 25 sectors that cannot stand: one not finite or not positive, or, with a
// lap time, a sum off the lap time by more than max(0.5, 5 %) or one sector
// longer than the lap time and that margin.
bool f1SectorsNeedDeriving(const std::array<double, 3>& sectors, double lapTime);

// Le Mans Ultimate's scoring record gives the cumulative last sector 1 and 2
// times; the three sectors when every one is at least 0.5 s long.
std::optional<std::array<double, 3>> lmuSectorsFromScoring(double sector1, double sector2, double lapTime);

struct BestSectors {
    std::array<double, 3> live{0.0, 0.0, 0.0};    // best of the recording
    std::array<double, 3> session{0.0, 0.0, 0.0}; // best of the session, never rising
};

// After a kept lap with `sectors`: the recorded laps' best sectors
// `bestOfRecordedLaps`, lowered by the lap's own when all three are at least
// 5 s, become the live best where they are at least 5 s, and lower the
// session best where it is 0 or higher.
BestSectors bestSectorsAfterLap(const std::array<double, 3>& bestOfRecordedLaps,
                                const std::vector<double>& sectors, const BestSectors& before);

} // namespace halvex::recording
