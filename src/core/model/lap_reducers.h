#pragma once

// Reducers over one lap's series (lap_telemetry.h), for the recorder's lap
// summary, the live lap change and the overlay. Each gives 0 for an empty
// series.

#include <span>

namespace halvex::model {

double getTireWear(std::span<const double> samples);        // last minus first
double getFuelConsumption(std::span<const double> samples); // first minus last, not clamped
double getFullBrake(std::span<const double> samples);       // % of samples at 5 or more
double getFullThrottle(std::span<const double> samples);    // % of samples at 100 or more
double getMinSpeed(std::span<const double> samples);
double getMaxSpeed(std::span<const double> samples);
double getAverageSpeed(std::span<const double> samples);
double getAverageGrip(std::span<const double> samples);

} // namespace halvex::model
