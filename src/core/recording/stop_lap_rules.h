#pragma once

// The decisions of a stop that need nothing but numbers: under which lap
// number the lap in progress is stored, whether the last saved lap (or the
// Project Motor Racing lap its handler kept) stands in for it, and whether
// it is stored at all. Times s, distances km.

#include "model/enums.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace halvex::recording {

// The last saved lap as the stop sees it: present when it has a series.
struct StopSnapshotFacts {
    std::int64_t lapNumber = 0; // its series' lap number
    bool hasPackets = false;
    std::optional<double> distanceKm{};           // as it was kept
    std::optional<double> lastSeriesDistanceKm{}; // last distance sample of its series
};

struct StopLapInputs {
    model::GameId game = model::GameId::forzaMotorsport;
    double distanceKm = 0.0;    // into the lap in progress
    double trackLengthKm = 0.0; // 0 or less when unknown
    double finalLastLap = 0.0;  // the frame's last lap time; 0 without a frame
    // The frame's lap number as the game counts it; none without a frame.
    std::optional<std::int64_t> frameLap{};
    std::int64_t lapTelemetryLap = 0;   // lap number of the lap's series
    std::int64_t draftTelemetryLap = 0; // lap number of the series just closed
    std::int64_t currentLapNumber = 0;  // lap number of the lap record
    std::vector<std::int64_t> recordedLaps{};
    bool lapPacketsEmpty = true;
    std::optional<double> lapSeriesLastDistanceKm{}; // none when the series has no distance
    std::optional<StopSnapshotFacts> snapshot{};
    // Project Motor Racing: the frame is one, and the adapter's last
    // completed lap (number, s; 0 when none).
    bool pmrFrame = false;
    std::int64_t pmrLastCompletedLap = 0;
    double pmrLastCompletedLapTime = 0.0;
};

struct StopLapDecision {
    std::optional<std::int64_t> candidateLapNumber{}; // before the snapshot
    std::optional<std::int64_t> lapNumber{};          // stored under
    double distanceKm = 0.0;                          // the snapshot's when it stands in
    bool thresholdMet = false;
    // The snapshot's packets replace the lap's and its lap is stored.
    bool useSnapshot = false;
    bool persistedNow = false;
    // F1 25 only: dropped short of 90 % of the track (0.9 km when unknown).
    bool belowF1Minimum = false;
    double f1MinimumKm = 0.0;
    // Project Motor Racing: the adapter's completed lap is this one; it is
    // stored with the adapter's lap time whatever the distance rules said.
    bool pmrCompletedLap = false;
    bool shouldPersist = false;
    std::vector<std::string> lines{}; // printed, in order
};

StopLapDecision decideStopLap(const StopLapInputs& in);

// The sectors of a Project Motor Racing lap stored with the adapter's lap
// time `lapTime`: the adapter's pending sectors when they add up to within
// 10 % of it, else those of the newest completed lap when it has some, else
// `current`; a missing third sector is the rest of the lap time.
std::array<double, 3> pmrStopSectors(const std::array<double, 3>& current, const std::vector<double>& pending,
                                     const std::vector<double>& newestCompleted, double lapTime);

} // namespace halvex::recording
