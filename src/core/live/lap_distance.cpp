// The lap-distance routines and the live delta against the completed laps.

#include "live/live_core.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace halvex::live {

using model::GameId;
using telemetry::TelemetryFrame;

namespace {

constexpr auto kLapRewindHold = std::chrono::seconds(2);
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

double LiveCore::resolveLapDistance(double rawDistanceKm, double trackLengthKm,
                                    std::optional<double> lapDistanceKm, GameId sessionGame) {
    auto& s = state_;
    const double r = rawDistanceKm;
    if (lapDistanceKm && std::isfinite(*lapDistanceKm) && *lapDistanceKm >= 0.0) {
        return *lapDistanceKm;
    }
    double length = 0.0;
    if (positiveFinite(trackLengthKm)) {
        length = trackLengthKm;
    } else if (s.maxLapDistanceKm > 0.0) {
        length = s.maxLapDistanceKm;
    } else {
        length = s.sector3EndDistance.value_or(0.0);
    }
    if (!positiveFinite(length)) {
        return std::isfinite(r) && r >= 0.0 ? r : 0.0;
    }

    double x = r - s.lapStartDistanceKm;
    if (!std::isfinite(x)) {
        return 0.0;
    }
    const double backwardLimit = std::max(0.5 * length, 0.05);
    if (x < -backwardLimit) {
        if (sessionGame == GameId::forzaMotorsport) {
            const double drop = -x;
            s.lapStartDistanceKm = r;
            x = 0.0;
            // A jump back inside a lap (a rewind, a restart on the same lap
            // number) leaves the session's references at the wrong distances.
            // On the frame that changes the lap it is the new lap's start.
            if (s.lapTelemetry.lapNumber == s.currentLapNumber) {
                char line[256];
                std::snprintf(line, sizeof line,
                              "[Forza DEBUG] handleDistanceWrap triggered: lap=%lld, dropMagnitudeKm=%.3f, "
                              "trackDistanceKm=%.3f - THIS WILL RESET DELTA REFERENCES!",
                              static_cast<long long>(s.currentLapNumber), drop, length);
                telemetry::writeLine(services_.log, line);
                forzaSession().handleDistanceWrap(length);
            }
        } else {
            // Whole laps back, so the distance lands inside the lap again.
            const double laps = std::ceil(-x / length);
            const double start = s.lapStartDistanceKm - laps * length;
            if (!std::isfinite(start)) {
                return 0.0;
            }
            s.lapStartDistanceKm = start;
            x = r - start;
        }
    }
    if (x > length) {
        x = std::fmod(x, length);
    }
    if (x < 0.0) {
        x = 0.0;
    }
    return std::isfinite(x) ? x : 0.0;
}

double LiveCore::resolveForzaLapDistance(double rawDistanceKm, double trackLengthKm) const {
    const auto& s = state_;
    const double r = rawDistanceKm;
    if (!std::isfinite(r)) {
        return 0.0;
    }
    if (s.lapStartDistanceKm > 0.0 && r >= s.lapStartDistanceKm) {
        return r - s.lapStartDistanceKm;
    }
    if (positiveFinite(trackLengthKm)) {
        const double x = r - static_cast<double>(s.forzaDistanceResetLaps) * trackLengthKm;
        return std::isfinite(x) ? x : 0.0;
    }
    return r >= 0.0 ? r : 0.0;
}

double LiveCore::resolveTrackDistanceForSectors(const TelemetryFrame& frame,
                                                const model::LapTelemetry& lapTelemetry) const {
    const auto& s = state_;
    for (const double candidate : {frame.trackDistanceKm.value_or(0.0), s.trackLengthKm,
                                   s.sector3EndDistance.value_or(0.0), s.maxLapDistanceKm}) {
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

void LiveCore::detectForzaLapRegression(const TelemetryFrame& frame) {
    if (frame.gameId != GameId::forzaMotorsport) {
        return;
    }
    auto& s = state_;
    const auto previous = s.lastForzaLapNumber;
    const std::int64_t lap = frame.lapNumber;
    s.lastForzaLapNumber = lap;
    if (!previous || lap >= *previous) {
        return;
    }
    // The game steps the lap number back one lap at a time when it rewinds;
    // one rebuild covers a whole run of such steps.
    const auto now = services_.clock();
    if (s.lastForzaLapRewindAt && now - *s.lastForzaLapRewindAt <= kLapRewindHold) {
        return;
    }
    s.lastForzaLapRewindAt = now;
    forzaSession().handleLapNumberRewind(lap + 1, *previous + 1);
}

std::optional<double> LiveCore::calculatePmrDelta(bool useLastLapReference, double lapDistanceKm,
                                                  double lapTime) {
    const auto& laps = state_.completedLapTelemetries;
    if (laps.empty() || !std::isfinite(lapDistanceKm) || !std::isfinite(lapTime)) {
        return std::nullopt;
    }
    const model::LapTelemetry* reference = nullptr;
    if (useLastLapReference) {
        reference = &laps.back();
    } else {
        // The fastest lap; of two equal times the later one.
        for (const auto& lap : laps) {
            if (positiveFinite(lap.lapTime) && (reference == nullptr || lap.lapTime <= reference->lapTime)) {
                reference = &lap;
            }
        }
    }
    if (reference == nullptr) {
        return std::nullopt;
    }
    const auto& d = reference->distanceSamples;
    const auto& t = reference->timeSamples;
    if (d.size() < kMinReferenceSamples || t.empty()) {
        return std::nullopt;
    }
    const double span = d.back() - d.front();
    if (!(span >= kMinReferenceSpanKm)) {
        return std::nullopt;
    }
    const double x = lapDistanceKm;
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
        while (hi - lo > 1) {
            const std::size_t mid = (lo + hi) / 2;
            if (x < d[mid]) {
                hi = mid;
            } else {
                lo = mid;
            }
        }
        if (hi >= t.size()) {
            report(std::make_exception_ptr(std::out_of_range(
                       "PMR delta: the reference lap has fewer time samples than distance samples")),
                   "calculatePmrDelta");
            return std::nullopt;
        }
        if (d[hi] == d[lo]) {
            delta = lapTime - t[lo];
        } else {
            delta = lapTime - (t[lo] + (t[hi] - t[lo]) * (x - d[lo]) / (d[hi] - d[lo]));
        }
    }
    return std::isfinite(delta) ? std::optional(delta) : std::nullopt;
}

} // namespace halvex::live
