/*
 * Pure calculations on a finished lap's numbers, with no state kept between calls. They decide
 * whether the lap is kept and at what distance, check or build its three sector times, and merge
 * those into the best sectors. Zero stands for an unknown track length, lap time or best sector,
 * and most comparisons are written so that NaN counts as unknown too.
 */
#include "recording/lap_roll_over_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace halvex::recording {

using model::GameId;

namespace {

// A lap this share of the track long counts as complete.
constexpr double kCompleteLapShare = 0.9;
// Sectors shorter than this are no real sector times.
constexpr double kMinBestSector = 5.0;
constexpr double kMinLmuSector = 0.5;

bool positive(std::optional<double> value) {
    return value && *value > 0.0;
}

} // namespace

LapKeepDecision decideLapKeep(const LapKeepInputs& in) {
    const double length = in.trackLengthKm;
    std::optional<double> distance = in.distanceKm;
    bool keep = true;
    // On a 5 km track 4.6 km gives 0.92 and is kept, 4 km gives 0.8 and is not. With an unknown
    // track length a lap that has a distance stays kept.
    if (positive(distance) && length > 0.0) {
        keep = *distance / length >= kCompleteLapShare;
    }
    if (!positive(distance)) {
        if (in.lapTimeReported && length > 0.0) {
            distance = length;
        } else {
            keep = false;
        }
    }
    if (in.firstLapOfRecording) {
        keep = true;
        if (!positive(distance) && length > 0.0) {
            distance = length;
        }
    }
    // A second chance for a reported lap. In a game without its own branch, 2 km of 5 km is kept
    // while maxLapDistanceKm is 0, and skipped once an earlier lap has set it.
    if (!keep && in.lapTimeReported) {
        const double d = distance.value_or(0.0);
        if (in.game == GameId::projectMotorRacing) {
            keep = true;
        } else if (in.game == GameId::f125 && length > 0.0 && d < kCompleteLapShare * length) {
            // An F1 25 lap well short of the track stays skipped.
        } else {
            if (!positive(distance) && length > 0.0) {
                distance = length;
            }
            keep = !(in.maxLapDistanceKm > 0.0) && positive(distance);
        }
    }
    LapKeepDecision decision{.keep = keep, .distanceKm = distance.value_or(0.0)};
    // Comes last so that it overrules even the first lap of a recording.
    if (in.negativeDistance && in.game != GameId::lmu) {
        decision.keep = false;
        decision.skippedForNegativeDistance = true;
    }
    return decision;
}

bool f1SectorsNeedDeriving(const std::array<double, 3>& sectors, double lapTime) {
    for (const double s : sectors) {
        if (!std::isfinite(s) || !(s > 0.0)) {
            return true;
        }
    }
    if (!(lapTime > 0.0)) {
        return false;
    }
    // A 90 s lap allows 4.5 s, so sectors adding up to 84 s must be derived again; below 10 s the
    // 0.5 s floor applies.
    const double margin = std::max(0.5, 0.05 * lapTime);
    const double sum = std::accumulate(sectors.begin(), sectors.end(), 0.0);
    if (std::abs(sum - lapTime) > margin) {
        return true;
    }
    return std::any_of(sectors.begin(), sectors.end(), [&](double s) { return s > lapTime + margin; });
}

std::optional<std::array<double, 3>> lmuSectorsFromScoring(double sector1, double sector2, double lapTime) {
    if (!(sector1 > kMinLmuSector) || !(sector2 > sector1 + kMinLmuSector) ||
        !(lapTime > sector2 + kMinLmuSector)) {
        return std::nullopt;
    }
    // Cumulative 30 and 65 with a lap time of 95 give sectors of 30, 35 and 30.
    const std::array<double, 3> sectors{sector1, sector2 - sector1, lapTime - sector2};
    for (const double s : sectors) {
        if (!(s > 0.0)) {
            return std::nullopt;
        }
    }
    return sectors;
}

BestSectors bestSectorsAfterLap(const std::array<double, 3>& bestOfRecordedLaps,
                                const std::vector<double>& sectors, const BestSectors& before) {
    std::array<double, 3> best = bestOfRecordedLaps;
    const bool lapCounts = sectors.size() == 3 && std::all_of(sectors.begin(), sectors.end(),
                                                              [](double s) { return s >= kMinBestSector; });
    if (lapCounts) {
        for (std::size_t i = 0; i < best.size(); ++i) {
            // An unknown best of 0 becomes infinity, otherwise the minimum would stay 0 and the
            // lap's sector would be lost.
            const double known =
                best[i] >= kMinBestSector ? best[i] : std::numeric_limits<double>::infinity();
            best[i] = std::min(known, sectors[i]);
        }
    }
    BestSectors after = before;
    for (std::size_t i = 0; i < best.size(); ++i) {
        const double b = best[i];
        if (!(std::isfinite(b) && b >= kMinBestSector)) {
            continue;
        }
        after.live[i] = b;
        if (after.session[i] == 0.0 || after.session[i] > b) {
            after.session[i] = b;
        }
    }
    return after;
}

} // namespace halvex::recording
