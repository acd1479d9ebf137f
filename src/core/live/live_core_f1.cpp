// F1 25's lap bookkeeping on the live state: the new lap, the move to
// another track and the rewind after a flashback.

#include "live/live_core.h"

#include <cmath>

namespace halvex::live {

namespace {

constexpr std::array<double, 3> kNoSectors{0.0, 0.0, 0.0};
// A sample this far past the rewind point came after it. The race time
// tolerance covers the game's own rounding of the resumed moment; the lap
// time one is tighter because the lap timer resumes exactly.
constexpr double kRaceTimeTolerance = 0.05;
constexpr double kLapTimeTolerance = 0.02;
constexpr double kDistanceToleranceKm = 0.01;

double usableTime(double seconds) {
    return std::isfinite(seconds) && seconds >= 0.0 ? seconds : 0.0;
}

bool usableDistance(const std::optional<double>& km) {
    return km && std::isfinite(*km) && *km >= 0.0;
}

} // namespace

FlashbackPoint flashbackPointOf(const telemetry::TelemetryFrame& frame, double lapDistanceKm) {
    FlashbackPoint point{.raceTime = usableTime(frame.currentRaceTime),
                         .lapTime = usableTime(frame.currentLap),
                         .lapDistanceKm = std::nullopt};
    if (usableDistance(frame.lapDistance)) {
        point.lapDistanceKm = frame.lapDistance;
    } else if (lapDistanceKm > 0.0) {
        point.lapDistanceKm = lapDistanceKm;
    }
    return point;
}

void trimMicroSectorSeries(model::LapTelemetry& lap, std::optional<double> lapDistanceKm, double lapTime) {
    auto& times = lap.timeSamples;
    auto& distances = lap.distanceSamples;
    const double limit = lapDistanceKm && std::isfinite(*lapDistanceKm)
                             ? *lapDistanceKm
                             : (distances.empty() ? 0.0 : distances.back());
    while (!times.empty() && times.back() > lapTime + kLapTimeTolerance) {
        times.pop_back();
    }
    while (!distances.empty() && distances.back() > limit + kDistanceToleranceKm) {
        distances.pop_back();
    }
}

void LiveCore::startF1Lap() {
    auto& d = state_.delta;
    if (d.sector1Split > 0.0) {
        d.previousSector1Split = d.sector1Split;
    }
    if (d.sector2Split > 0.0) {
        d.previousSector2Split = d.sector2Split;
    }
    d.liveDelta = 0.0;
    if (!state_.sectors.sectorFreezeActive) {
        state_.sectors.displayedSectorTimes = kNoSectors;
    }
}

void LiveCore::resetSectorsForTrackChange() {
    auto& d = state_.delta;
    d.sector1Split = 0.0;
    d.sector2Split = 0.0;
    d.previousSector1Split = 0.0;
    d.previousSector2Split = 0.0;
    d.liveSectorTimes = kNoSectors;
    auto& s = state_.sectors;
    s.finalLapSectors = kNoSectors;
    s.sessionBestSectors = kNoSectors;
    s.displayedSectorTimes = kNoSectors;
    state_.lap.completedLaps.clear();
    state_.lap.averageLapTime = 0.0;
}

void LiveCore::rewindAfterF1Flashback(const telemetry::TelemetryFrame& frame) {
    auto& lap = state_.lap;
    const FlashbackPoint point = flashbackPointOf(frame, lap.lapDistanceKm);

    // The markers run parallel to the per-frame series: each one cut takes
    // one value of each series with it.
    auto& markers = lap.lapTelemetrySamples;
    while (!markers.empty() && (markers.back().raceTime > point.raceTime + kRaceTimeTolerance ||
                                markers.back().lapTime > point.lapTime + kLapTimeTolerance)) {
        markers.pop_back();
        model::popLapTelemetrySample(lap.lapTelemetry);
    }
    trimMicroSectorSeries(lap.lapTelemetry, point.lapDistanceKm, point.lapTime);
    trimMicroSectorSeries(lap.draftTelemetry, point.lapDistanceKm, point.lapTime);
    lap.lapTelemetry.lapTime = point.lapTime;
    lap.lapTelemetry.raceTime = point.raceTime;
    if (point.lapDistanceKm) {
        lap.lapTelemetry.distanceTraveled = *point.lapDistanceKm;
        lap.lapDistanceKm = *point.lapDistanceKm;
    }

    state_.sectors.sectorFreezeActive = false;
    auto& d = state_.delta;
    d.liveSectorTimes = kNoSectors;
    state_.sectors.finalLapSectors = kNoSectors;
    d.sector1Split = 0.0;
    d.sector2Split = 0.0;

    const double distance = usableDistance(frame.lapDistance) ? *frame.lapDistance : lap.lapDistanceKm;
    if (std::isfinite(distance) && distance >= 0.0) {
        lap.lapDistanceKm = distance;
        lap.lapTelemetry.distanceTraveled = distance;
    }
    d.liveDelta = 0.0;
    if (frame.lapNumber > 0) {
        lap.currentLapNumber = frame.lapNumber;
        lap.lapTelemetry.lapNumber = frame.lapNumber;
        lap.draftTelemetry.lapNumber = frame.lapNumber;
    }
}

} // namespace halvex::live
