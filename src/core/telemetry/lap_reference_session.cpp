/*
 * Computes the live delta by looking up a reference lap's time at the car's distance, and tests
 * laps for fuel use. resetReferences empties both references, after which calculateDelta gives no
 * value until one is filled again.
 */
#include "telemetry/lap_reference_session.h"

#include <algorithm>
#include <cmath>

namespace halvex::telemetry {

// At least 1, because referenceTimeAtDistance reads d[0] and d[n - 1] unchecked.
LapReferenceSession::LapReferenceSession(std::size_t minReferenceSamples)
    : minReferenceSamples_(std::max<std::size_t>(minReferenceSamples, 1)) {}

std::optional<double> LapReferenceSession::calculateDelta(bool useLastLapReference, double lapDistance,
                                                          double currentLapTime) const {
    const model::LapTelemetry& reference = useLastLapReference ? lastLapReference_ : bestLapReference_;
    const auto& d = reference.distanceSamples;
    const auto& t = reference.timeSamples;
    const std::size_t n = std::min(d.size(), t.size());
    if (n < minReferenceSamples_) {
        return std::nullopt;
    }
    return currentLapTime - referenceTimeAtDistance(d, t, n, lapDistance);
}

bool LapReferenceSession::detectOutLap(const model::LapTelemetry& lap) {
    const auto& fuel = lap.fuelSamples;
    const double used = fuel.size() >= 2 ? fuel.front() - fuel.back() : 0.0;
    const bool outLap = used == 0.0 && fuelUseSeen_;
    // Refuelling makes this negative, which also counts as fuel use seen.
    if (used != 0.0 && std::isfinite(used)) {
        fuelUseSeen_ = true;
    }
    return outLap;
}

void LapReferenceSession::resetReferences() {
    lastLapReference_ = model::LapTelemetry{};
    bestLapReference_ = model::LapTelemetry{};
    bestSectors_.fill(kNoSector);
    fuelUseSeen_ = false;
}

double referenceTimeAtDistance(const std::vector<double>& d, const std::vector<double>& t, std::size_t n,
                               double distance) {
    if (distance <= d[0]) {
        return t[0];
    }
    if (distance >= d[n - 1]) {
        return t[n - 1];
    }
    std::size_t lo = 0;
    std::size_t hi = n - 1;
    while (hi - lo > 1) {
        const std::size_t mid = (lo + hi) / 2;
        if (d[mid] > distance || std::isnan(d[mid])) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    // The negated test also catches NaN, and keeps the division below from a zero divisor.
    if (!(d[hi] > d[lo])) {
        return t[lo];
    }
    // Between 1.0 at 30 s and 1.2 at 34 s, distance 1.05 gives 31 s.
    return t[lo] + (t[hi] - t[lo]) * (distance - d[lo]) / (d[hi] - d[lo]);
}

} // namespace halvex::telemetry
