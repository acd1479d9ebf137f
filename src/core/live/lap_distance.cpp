// The lap-distance routines and the live delta against the completed laps.

#include "live/live_core.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace halvex::live {

using model::GameId;
using telemetry::TelemetryFrame;

namespace {

// The reference lap of the stored-lap delta must span at least this much.
constexpr std::size_t kMinReferenceSamples = 10;
constexpr double kMinReferenceSpanKm = 0.5;
// Near the start line a lap timer above this belongs to the previous lap.
constexpr double kStartZoneShare = 0.05;
constexpr double kStartZoneMaxLapTime = 20.0;

bool positiveFinite(double value) {
    return std::isfinite(value) && value > 0.0;
}

} // namespace

// Prefers the lap distance the caller passes in; otherwise measures the raw distance from
// lapStartDistanceKm. It is not a pure lookup: a large jump backwards moves lapStartDistanceKm,
// and later frames are measured from the new start.
double LiveCore::resolveLapDistance(double rawDistanceKm, double trackLengthKm,
                                    std::optional<double> lapDistanceKm, GameId sessionGame) {
    auto& lap = state_.lap;
    const double r = rawDistanceKm;
    if (lapDistanceKm && std::isfinite(*lapDistanceKm) && *lapDistanceKm >= 0.0) {
        return *lapDistanceKm;
    }
    // The length comes from the track, else from the longest lap distance seen so far, else from
    // the end of sector 3. With none of them the raw distance is returned unwrapped.
    double length = 0.0;
    if (positiveFinite(trackLengthKm)) {
        length = trackLengthKm;
    } else if (lap.maxLapDistanceKm > 0.0) {
        length = lap.maxLapDistanceKm;
    } else {
        length = lap.sector3EndDistance.value_or(0.0);
    }
    if (!positiveFinite(length)) {
        return std::isfinite(r) && r >= 0.0 ? r : 0.0;
    }

    double x = r - lap.lapStartDistanceKm;
    if (!std::isfinite(x)) {
        return 0.0;
    }
    // Going back by up to half a lap, or 50 m if that is more, does not move the lap start. With a
    // 5 km length, x = -0.1 ends as 0 at the clamp below, while x = -3 counts as a jump.
    const double backwardLimit = std::max(0.5 * length, 0.05);
    if (x < -backwardLimit) {
        const LapDistanceJump jump{.dropKm = -x,
                                   .trackLengthKm = length,
                                   .withinLap = lap.lapTelemetry.lapNumber == lap.currentLapNumber,
                                   .lapNumber = lap.currentLapNumber};
        if (rules_.rulesFor(sessionGame).restartsLapOnJump(jump)) {
            lap.lapStartDistanceKm = r;
            x = 0.0;
        } else {
            // Whole laps back, so the distance lands inside the lap again.
            const double laps = std::ceil(-x / length);
            // With length 5, start 12 and r = 3, x is -9, so ceil(1.8) = 2 laps are taken off: the
            // start becomes 2 and x becomes 1.
            const double start = lap.lapStartDistanceKm - laps * length;
            if (!std::isfinite(start)) {
                return 0.0;
            }
            lap.lapStartDistanceKm = start;
            x = r - start;
        }
    }
    // Wraps without moving the lap start: 12.5 km on a 5 km lap gives 2.5. A distance equal to the
    // length stays as it is and does not become 0.
    if (x > length) {
        x = std::fmod(x, length);
    }
    if (x < 0.0) {
        x = 0.0;
    }
    return std::isfinite(x) ? x : 0.0;
}

double resolveForzaLapDistance(double rawDistanceKm, double trackLengthKm, double lapStartDistanceKm,
                               std::int64_t distanceResetLaps) {
    const double r = rawDistanceKm;
    if (!std::isfinite(r)) {
        return 0.0;
    }
    // A start of 0 counts as not set. That case, and a raw distance below the start, fall through
    // to the counted laps.
    if (lapStartDistanceKm > 0.0 && r >= lapStartDistanceKm) {
        return r - lapStartDistanceKm;
    }
    if (positiveFinite(trackLengthKm)) {
        // With r = 12, two laps and a 5 km track this gives 2 km.
        const double x = r - static_cast<double>(distanceResetLaps) * trackLengthKm;
        return std::isfinite(x) ? x : 0.0;
    }
    return r >= 0.0 ? r : 0.0;
}

// Takes the first finite candidate above 0, in the order listed. When there is none, the last
// recorded distance sample stands in, which is only as far as the lap has come.
double LiveCore::resolveTrackDistanceForSectors(const TelemetryFrame& frame,
                                                const model::LapTelemetry& lapTelemetry) const {
    const auto& lap = state_.lap;
    for (const double candidate : {frame.trackDistanceKm.value_or(0.0), lap.trackLengthKm,
                                   lap.sector3EndDistance.value_or(0.0), lap.maxLapDistanceKm}) {
        if (positiveFinite(candidate)) {
            return candidate;
        }
    }
    if (lapTelemetry.distanceSamples.empty()) {
        return 0.0;
    }
    const double last = lapTelemetry.distanceSamples.back();
    return std::isfinite(last) ? last : 0.0;
}

// A positive result means the current lap is slower than the reference at the same distance. No
// usable reference gives nullopt, not 0.
std::optional<double> LiveCore::calculatePmrDelta(bool useLastLapReference, double lapDistanceKm,
                                                  double lapTime) const {
    const auto& laps = state_.lap.completedLaps;
    if (laps.empty() || !std::isfinite(lapDistanceKm) || !std::isfinite(lapTime)) {
        return std::nullopt;
    }
    // The last lap, or the fastest; the completed laps keep both at hand.
    const model::LapTelemetry* reference = useLastLapReference ? laps.last() : laps.fastest();
    if (reference == nullptr) {
        return std::nullopt;
    }
    const auto& d = reference->distanceSamples;
    const auto& t = reference->timeSamples;
    if (d.size() < kMinReferenceSamples || t.empty()) {
        return std::nullopt;
    }
    const double span = d.back() - d.front();
    // Written as a negation so that a NaN span is rejected too.
    if (!(span >= kMinReferenceSpanKm)) {
        return std::nullopt;
    }
    const double x = lapDistanceKm;
    // With a 5 km span, a position below 0.25 km with more than 20 s on the timer gives no delta.
    if (x < kStartZoneShare * span && lapTime > kStartZoneMaxLapTime) {
        return std::nullopt;
    }

    double delta = 0.0;
    if (x <= d.front()) {
        delta = lapTime - t.front();
    } else if (x >= d.back()) {
        delta = lapTime - t.back();
    } else {
        std::size_t lo = 0;
        std::size_t hi = d.size() - 1;
        // Keeps d[lo] <= x < d[hi] throughout; the two branches above have already handled x at or
        // beyond either end.
        while (hi - lo > 1) {
            const std::size_t mid = (lo + hi) / 2;
            if (x < d[mid]) {
                hi = mid;
            } else {
                lo = mid;
            }
        }
        // Checking hi is enough, since lo is always smaller.
        if (hi >= t.size()) {
            report(std::make_exception_ptr(std::out_of_range(
                       "PMR delta: the reference lap has fewer time samples than distance samples")),
                   "calculatePmrDelta");
            return std::nullopt;
        }
        if (d[hi] == d[lo]) {
            delta = lapTime - t[lo];
        } else {
            // Linear interpolation between the two samples. With distances 1.000 and 1.005, times
            // 20.0 and 20.1 and x = 1.002, the reference time is 20.04, so a lap time of 20.5
            // gives +0.46.
            delta = lapTime - (t[lo] + (t[hi] - t[lo]) * (x - d[lo]) / (d[hi] - d[lo]));
        }
    }
    return std::isfinite(delta) ? std::optional(delta) : std::nullopt;
}

} // namespace halvex::live
