#pragma once

// The in-memory series of one lap while it is driven. Never stored: the
// recorder turns it into a lap record's summary figures when the lap is saved.
//
// Whoever keeps a finished lap keeps a copy (the copy constructor owns new
// lists), so appends to the lap being driven never show in a kept lap.
//
// Invariants:
//  - distanceSamples and timeSamples are appended in pairs, entry i of one
//    belongs to entry i of the other.
//  - the per-frame series (speed, fuel, throttle, brake, grip, four tyre-wear
//    series) get one value each per processed frame and are shortened together
//    when a rewind removes frames; shiftRpmSamples, distanceSamples and
//    timeSamples follow their own rhythm.

#include "model/enums.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace halvex::model {

struct LapTelemetry {
    std::vector<double> speedSamples;
    std::vector<double> fuelSamples;     // lap fuel use is first minus last
    double distanceTraveled = 0.0;       // km, as of the latest frame
    std::vector<double> shiftRpmSamples; // engine speed at each upshift, one per upshift
    std::vector<double> gripSamples;     // mean absolute combined slip of the four tyres
    double lapTime = 0.0;                // s; once complete, the lap's time
    double bestLapTime = 0.0;            // s, best of the stint as known at the latest frame
    double lastLapTime = 0.0;            // s, previous lap as the game reports it
    double raceTime = 0.0;               // s, the game's session time
    std::int64_t lapNumber = 0;
    std::int64_t racePosition = 0;
    std::vector<double> throttleSamples;
    std::vector<double> brakeSamples;
    std::vector<double> sectors;         // s, set when the lap completes; empty before
    std::vector<double> distanceSamples; // km along the lap, one per delta sample
    std::vector<double> timeSamples;     // s of lap time at the matching distance sample
    std::vector<double> tireWearFLSamples;
    std::vector<double> tireWearFRSamples;
    std::vector<double> tireWearRLSamples;
    std::vector<double> tireWearRRSamples;
    bool isPitLap = false;        // an out lap, or the car was in the pits during it
    std::optional<TireType> tire; // filled once per lap by the overlay only
    bool isInvalid = false;       // the game's current-lap-invalid flag, latest frame

    bool operator==(const LapTelemetry&) const = default;
};

// Removes the last value of each per-frame series that has one, as when the
// game rewinds (a flashback). shiftRpmSamples, distanceSamples and timeSamples
// are left alone.
void popLapTelemetrySample(LapTelemetry& lap);

} // namespace halvex::model
