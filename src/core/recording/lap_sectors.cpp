/*
 * Handles a lap's three sector times as plain values, with 0 standing for an unknown sector
 * throughout. Repair cleans the list and tests it against the lap time; a list that fails is
 * replaced by one cut from the lap's distance and time series, but only if that one passes the
 * same test. Normalizing works from the lap time alone and touches no series. The best-sector
 * search is the one function that can meet broken input it must report.
 */
#include "recording/lap_sectors.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace halvex::recording {

namespace {

// A sum of sectors may miss the lap time by this share of it (at least the floor).
constexpr double kValidShare = 0.03;
constexpr double kValidFloor = 0.25;
constexpr double kLongestSectorShare = 1.5;
// The second boundary may be passed this long after the lap's end (the last
// samples can run past the line).
constexpr double kBoundarySlack = 5.0;
constexpr double kSameDistance = 1e-6;
constexpr double kNormalizeShare = 0.02;
constexpr double kNormalizeFloor = 0.25;
constexpr double kSector3CeilingShare = 1.1;
// With more laps than this, the first lap and laps on fresh tyres do not count.
constexpr std::size_t kLapsCountedWhole = 3;

// NaN and the infinities fail the first test, so they never enter the sums and comparisons below
// as times.
bool usable(double value) {
    return std::isfinite(value) && value > 0.0;
}

// The bounds test comes first, so a list that is too short reads as unknown sectors.
// normalizeLapSectors depends on this, as it takes a list of any length.
double entry(std::span<const double> sectors, std::size_t i) {
    return i < sectors.size() && usable(sectors[i]) ? sectors[i] : 0.0;
}

// Each boundary falls back to its third on its own. On a 6 km track without boundaries, a 90 s lap
// that passes 2 km after 28 s and 4 km after 60 s gives 28, 32 and 30.
SectorTimes deriveAt(const model::LapTelemetry& lap, double trackLength, std::optional<double> boundary1,
                     std::optional<double> boundary2) {
    const auto& distances = lap.distanceSamples;
    const auto& times = lap.timeSamples;
    // Written as a negated comparison so that a NaN track length is refused too; the boundary and
    // time checks below use the same form.
    if (distances.empty() || times.empty() || distances.size() != times.size() || !(trackLength > 0.0)) {
        return {0.0, 0.0, 0.0};
    }
    const double first = times.front();
    const double duration = lap.lapTime > 0.0 ? lap.lapTime : std::max(0.0, times.back() - first);
    const double b1 = boundary1 ? *boundary1 : trackLength / 3.0;
    const double b2 = boundary2 ? *boundary2 : 2.0 * trackLength / 3.0;
    if (!(duration > 0.0) || !(b1 > 0.0) || !(b2 > 0.0)) {
        return {0.0, 0.0, 0.0};
    }
    // The series need not start at 0, so its first time is taken off. A boundary at or before the
    // first sample gives 0 here and is refused below.
    const double t1 = std::max(0.0, interpolateLapTimeAtDistance(distances, times, b1) - first);
    const double t2 = std::max(0.0, interpolateLapTimeAtDistance(distances, times, b2) - first);
    // Equal times pass, so sector 2 can come out as 0; sectorsLookValid then refuses the list when
    // a repair asks for it.
    if (!(t1 > 0.0) || !(t2 > 0.0) || !(t1 <= t2) || !(t2 <= duration + kBoundarySlack)) {
        return {0.0, 0.0, 0.0};
    }
    const double s3 = duration - t2;
    if (!(s3 > 0.0)) {
        return {0.0, 0.0, 0.0};
    }
    return {t1, t2 - t1, s3};
}

} // namespace

SectorTimes sanitizeSectorList(std::span<const double> sectors) {
    if (sectors.size() != 3) {
        return {0.0, 0.0, 0.0};
    }
    return {entry(sectors, 0), entry(sectors, 1), entry(sectors, 2)};
}

bool sectorsLookValid(std::span<const double> sectors, double lapTime) {
    if (sectors.size() != 3 || !usable(lapTime)) {
        return false;
    }
    if (!std::all_of(sectors.begin(), sectors.end(), usable)) {
        return false;
    }
    const double sum = sectors[0] + sectors[1] + sectors[2];
    // For a 90 s lap the margin is 2.7 s, so sums from 87.3 to 92.7 s pass. The floor decides only
    // below about 8.3 s of lap time.
    if (std::abs(sum - lapTime) > std::max(kValidShare * lapTime, kValidFloor)) {
        return false;
    }
    return std::none_of(sectors.begin(), sectors.end(),
                        [lapTime](double s) { return s > kLongestSectorShare * lapTime; });
}

// Binary search, so the distances must not decrease along the series; this is not checked, and an
// unordered series would give a time from the wrong pair of samples.
double interpolateLapTimeAtDistance(std::span<const double> distances, std::span<const double> times,
                                    double d) {
    const std::size_t count = std::min(distances.size(), times.size());
    if (!(d > 0.0) || count == 0) {
        return 0.0;
    }
    if (d <= distances[0]) {
        return times[0];
    }
    const std::size_t last = count - 1;
    if (d >= distances[last]) {
        return times[last];
    }
    std::size_t lo = 0;
    std::size_t hi = last;
    // Keeps distances[lo] <= d < distances[hi]. The early returns above make this true at the
    // start and leave at least two samples.
    while (hi - lo > 1) {
        const std::size_t mid = (lo + hi) / 2;
        if (d < distances[mid]) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    const double span = distances[hi] - distances[lo];
    if (std::abs(span) < kSameDistance) {
        return times[hi];
    }
    // With 2.0 km at 30 s and 2.1 km at 31 s, a distance of 2.05 km gives the fraction 0.5 and the
    // time 30.5 s.
    const double fraction = std::clamp((d - distances[lo]) / span, 0.0, 1.0);
    return times[lo] + fraction * (times[hi] - times[lo]);
}

SectorTimes deriveLapSectorsFromTelemetry(const model::LapTelemetry& lap, double trackLength,
                                          const SectorBoundaries& boundaries) {
    return deriveAt(lap, trackLength, boundaries.sector1End, boundaries.sector2End);
}

SectorTimes deriveLapSectorsFromTelemetryThirds(const model::LapTelemetry& lap, double trackLength) {
    return deriveAt(lap, trackLength, std::nullopt, std::nullopt);
}

SectorTimes repairLapSectorsIfNeeded(std::span<const double> sectors, const model::LapTelemetry& lap,
                                     double lapTime, double trackLength, const SectorBoundaries& boundaries) {
    const SectorTimes clean = sanitizeSectorList(sectors);
    if (sectorsLookValid(clean, lapTime) || !(trackLength > 0.0) || lap.distanceSamples.empty() ||
        lap.timeSamples.empty()) {
        return clean;
    }
    const SectorTimes derived = deriveLapSectorsFromTelemetry(lap, trackLength, boundaries);
    // The derived sectors add up to the lap's own time or its series' duration, which can differ
    // from the `lapTime` given here, hence the second test.
    return sectorsLookValid(derived, lapTime) ? derived : clean;
}

SectorTimes normalizeLapSectors(std::span<const double> sectors, double lapTime) {
    SectorTimes result{entry(sectors, 0), entry(sectors, 1), entry(sectors, 2)};
    if (!usable(lapTime)) {
        return result;
    }
    const double s3 = result[2];
    const double remainder = lapTime - (result[0] + result[1]);
    const double tolerance = std::max(kNormalizeShare * lapTime, kNormalizeFloor);
    // On a 90 s lap with sectors 28 and 32 the remainder is 30 and the tolerance 1.8 s: a sector 3
    // of 31 stays, one of 33 becomes 30.
    if (usable(remainder) &&
        (s3 == 0.0 || s3 > kSector3CeilingShare * lapTime || std::abs(s3 - remainder) > tolerance)) {
        result[2] = remainder;
    } else if (s3 > lapTime) {
        // When sectors 1 and 2 already reach the lap time there is no usable remainder, and sector
        // 3 is merely capped: 50, 45 and 95 on a 90 s lap end with 90.
        result[2] = lapTime;
    }
    return result;
}

std::vector<double> mergeBestSectorsWithCandidate(std::span<const double> best,
                                                  std::span<const double> candidate) {
    std::vector<double> merged(best.begin(), best.end());
    if (best.size() != 3 || candidate.size() != 3) {
        return merged;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        // Without the test of the merged value, an unknown 0 would count as the fastest time and
        // could never be replaced.
        if (usable(candidate[i]) && (!usable(merged[i]) || merged[i] > candidate[i])) {
            merged[i] = candidate[i];
        }
    }
    return merged;
}

SectorTimes getBestSectorsOfLapTelemetry(std::span<const live::CompletedLapSummary> laps,
                                         model::CrashReporter& reporter) {
    if (laps.empty() || !laps.front().firstTireWearFrontLeft) {
        return {0.0, 0.0, 0.0};
    }
    try {
        std::vector<const live::CompletedLapSummary*> counted;
        if (laps.size() > kLapsCountedWhole) {
            for (std::size_t i = 1; i < laps.size(); ++i) {
                const auto& before = laps[i - 1].firstTireWearFrontLeft;
                const auto& start = laps[i].firstTireWearFrontLeft;
                if (!before || !start) {
                    throw std::invalid_argument("a lap without tyre wear among the completed laps");
                }
                // Starting wear of 0.10, 0.18, 0.02 and 0.09 counts the second and fourth laps;
                // the third started on fresher tyres than the lap before it.
                if (*start >= *before) {
                    counted.push_back(&laps[i]);
                }
            }
        } else {
            for (const auto& lap : laps) {
                counted.push_back(&lap);
            }
        }
        SectorTimes best{0.0, 0.0, 0.0};
        for (const auto* lap : counted) {
            // One short lap gives up the whole search, not just that lap: the exception is caught
            // below, reported and turned into three zeros.
            if (lap->sectors.size() < 3) {
                throw std::invalid_argument("a completed lap with fewer than three sectors");
            }
            // An unknown sector (0) is no time: it never beats a known one.
            for (std::size_t i = 0; i < 3; ++i) {
                const double s = lap->sectors[i];
                if (usable(s) && (best[i] == 0.0 || s < best[i])) {
                    best[i] = s;
                }
            }
        }
        return best;
    } catch (...) {
        reporter.captureException(
            std::current_exception(),
            model::CrashContext{"lapSectors",
                                nlohmann::ordered_json{{"operation", "getBestSectorsOfLapTelemetry"}}});
        return {0.0, 0.0, 0.0};
    }
}

std::int64_t inferFinishedPositionFromLaps(std::span<const model::FMLap> laps) {
    // Searches from the newest lap back, so positions 4, 3, 0 give 3.
    for (auto it = laps.rbegin(); it != laps.rend(); ++it) {
        if (it->racePosition > 0) {
            return it->racePosition;
        }
    }
    return 0;
}

} // namespace halvex::recording
