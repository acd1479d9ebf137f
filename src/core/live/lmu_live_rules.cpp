#include "live/lmu_live_rules.h"

#include "live/live_core.h"
#include "model/required.h"

#include <cmath>
#include <utility>

namespace halvex::live {

namespace {

constexpr double kNoGameDelta = 600.0;

} // namespace

LmuLiveRules::LmuLiveRules(LiveCoreAccess& core, std::shared_ptr<model::CrashReporter> reporter)
    : core_(core)
    , reporter_(model::required(std::move(reporter), "LmuLiveRules", "a crash reporter")) {}

void LmuLiveRules::processTelemetry(const telemetry::TelemetryFrame& frame,
                                    telemetry::Datagram /*datagram*/) {
    try {
        const double d = frame.lapDistance ? *frame.lapDistance : frame.distanceTraveled;
        core_.processFrame(frame, frame.lapNumber + 1, d < 0.0 ? 0.0 : d);
    } catch (...) {
        reportHandlerError(*reporter_, "lmu");
    }
}

double LmuLiveRules::bestLapTime(const LiveCore& core) const {
    return core.state().lap.completedLaps.smallestPositiveLapTime();
}

std::optional<double> LmuLiveRules::liveDelta(const LiveCore& core, const telemetry::TelemetryFrame& frame,
                                              bool useLastLapReference, double lapDistanceKm,
                                              double lapTime) {
    if (!useLastLapReference && std::isfinite(frame.deltaBest) && std::abs(frame.deltaBest) < kNoGameDelta) {
        return frame.deltaBest;
    }
    return core.calculatePmrDelta(useLastLapReference, lapDistanceKm, lapTime);
}

} // namespace halvex::live
