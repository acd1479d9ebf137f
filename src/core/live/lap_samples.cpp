// The per-frame sample markers and the out-lap test.

#include "live/live_core.h"

namespace halvex::live {

namespace {

// The lap series began this far beyond the line: the car joined the lap from
// the pit lane.
constexpr double kOutLapFirstSampleKm = 0.1;

double notNegative(double value) {
    return value < 0.0 ? 0.0 : value; // NaN stays NaN
}

} // namespace

void LiveCore::recordLapTelemetrySample(const telemetry::TelemetryFrame& frame) {
    state_.lap.lapTelemetrySamples.push_back(
        {notNegative(frame.currentRaceTime), notNegative(frame.currentLap)});
}

bool LiveCore::isOutLap(const std::optional<telemetry::TelemetryFrame>& currentFrame) const {
    return currentFrame && isOutLapForFrame(*currentFrame);
}

bool LiveCore::isOutLapForFrame(const telemetry::TelemetryFrame& frame) const {
    const auto& in = state_.inputs;
    if (frame.fuel > in.liveFuel) {
        return true; // refuelled
    }
    if (frame.tireWearFrontLeft < in.liveTireWearFrontLeft) {
        return true; // fresher tyres
    }
    const auto& distances = state_.lap.lapTelemetry.distanceSamples;
    return !distances.empty() && distances.front() > kOutLapFirstSampleKm;
}

} // namespace halvex::live
