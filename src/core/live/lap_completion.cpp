// What a lap change does to the live state: the lap that ended joins the
// completed laps (which settle the reference figures once, here), the next
// lap's series begins.

#include "live/live_core.h"

#include <utility>

namespace halvex::live {

namespace {

// A game's last-lap time at or below this is no lap time yet.
constexpr double kMinLapTime = 0.1;

} // namespace

void LiveCore::completeLap(const telemetry::TelemetryFrame& frame, std::int64_t newLapNumber,
                           const LiveFrameContext& /*context*/) {
    auto& lap = state_.lap;
    // First, so that a failure leaves the lap as it was and the next frame of
    // the new lap completes it again.
    rules_.rulesFor(frame.gameId).lapCompleted();

    const auto& ended = lap.lapTelemetry;
    const double lastSampleTime = ended.timeSamples.empty() ? ended.lapTime : ended.timeSamples.back();
    double lapTime = 0.0;
    if (frame.lastLap > kMinLapTime) {
        lapTime = frame.lastLap;
    } else if (lastSampleTime > 0.0) {
        lapTime = lastSampleTime;
    }

    lap.lapStartDistanceKm = lap.lastDistanceKm;
    model::LapTelemetry completed = ended;
    completed.lapNumber = lap.currentLapNumber;
    lap.completedLaps.add(std::move(completed));
    lap.draftTelemetry = std::exchange(lap.lapTelemetry, model::LapTelemetry{});
    lap.currentLapNumber = newLapNumber;
    if (lapTime > 0.0) {
        lap.liveLastLapTime = lapTime;
    }
    lap.lapTelemetry.lapNumber = newLapNumber;
    resetLapTelemetrySamples();
}

} // namespace halvex::live
