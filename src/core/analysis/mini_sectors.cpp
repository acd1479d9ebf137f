/*
 * Cuts a map line into equal shares, decides for each share which of two laps took less time, and
 * cleans gear samples before counting changes. buildTrackMiniSectorWinners turns both laps'
 * samples into time series, takes the number of cuts from dynamicMiniSectorCount, interpolates
 * four times per cut and hands them to miniSectorWinner. The gear half stands apart:
 * countGearChanges works on what sanitizeGearSeries returns. The functions keep no state between
 * calls.
 */
#include "analysis/mini_sectors.h"

#include "analysis/time_delta.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace halvex::analysis {

namespace {

// NaN compares unequal to 0 and 11, so the finite test has to be there. Negative values pass as
// real gears.
bool isRealGear(double gear) {
    return std::isfinite(gear) && gear != 0.0 && gear != 11.0;
}

} // namespace

int dynamicMiniSectorCount(int segments, double lapLength) {
    if (segments <= 1) {
        return 1;
    }
    if (!std::isfinite(lapLength) || lapLength <= 0.0) {
        return std::min(segments, 14);
    }
    // A lap of 4000 is read as 4 km and gives 4 × 7.5 = 30; a lap of 1.2 km gives 9, raised to 12.
    const double km = lapLength >= 100.0 ? lapLength / 1000.0 : lapLength;
    const long count = std::clamp(std::lround(km * 7.5), 12L, 64L);
    // Applied after the floor of 12, so the line's own resolution wins: 5 segments give 5 sectors.
    return static_cast<int>(std::clamp<long>(count, 1L, segments));
}

MiniSectorWinner miniSectorWinner(double lap1Start, double lap1End, double lap2Start, double lap2End) {
    // std::max keeps a NaN operand only when it is the first: test the
    // differences themselves.
    const double through1 = lap1End - lap1Start;
    const double through2 = lap2End - lap2Start;
    if (!std::isfinite(through1) || !std::isfinite(through2)) {
        return MiniSectorWinner::unknown;
    }
    // Times 10.0 to 15.2 against 10.1 to 15.0 are 5.2 s and 4.9 s: the difference is above 0, so
    // lap 2 wins.
    return std::max(0.0, through1) - std::max(0.0, through2) > 0.0 ? MiniSectorWinner::lap2
                                                                   : MiniSectorWinner::lap1;
}

const TrackLine& comparisonMapLine(const LapAlignment& geometry) {
    if (geometry.reference.size() >= 2) {
        return geometry.reference;
    }
    // Lap 2's line is returned without a size check, so callers must cope with a short one. The
    // result can refer into `geometry`, which must outlive it.
    const TrackLine& first = geometry.lapTrackLineByIndex(1);
    return first.size() >= 2 ? first : geometry.lapTrackLineByIndex(2);
}

std::optional<std::vector<MiniSector>> buildTrackMiniSectorWinners(std::span<const series::Offset> line,
                                                                   const MiniSectorLap& lap1,
                                                                   const MiniSectorLap& lap2,
                                                                   bool byProgress) {
    if (line.size() < 2) {
        return std::nullopt;
    }
    const auto tl1 = buildTimelineForDelta(lap1.times, lap1.lapTime);
    const auto tl2 = buildTimelineForDelta(lap2.times, lap2.lapTime);
    // Progress is used for both laps or for neither; mixing it with distance would cut them at
    // different places.
    byProgress = byProgress && lap1.progress.size() >= 2 && lap2.progress.size() >= 2;
    // Built in progress mode too, because the lap lengths below still set the number of sectors.
    const auto s1 = buildDistanceTimeSeries(lap1.distances, tl1);
    const auto s2 = buildDistanceTimeSeries(lap2.distances, tl2);
    ProgressTimeSeries p1;
    ProgressTimeSeries p2;
    if (byProgress) {
        p1 = buildProgressTimeSeries(lap1.progress, tl1);
        p2 = buildProgressTimeSeries(lap2.progress, tl2);
        if (p1.progress.size() < 2 || p2.progress.size() < 2) {
            return std::nullopt;
        }
    } else if (s1.distances.size() < 2 || s2.distances.size() < 2 || !(s1.distances.back() > 0.0) ||
               !(s2.distances.back() > 0.0)) {
        return std::nullopt;
    }
    // In progress mode the distance series were not checked, and back() on an empty one is
    // undefined.
    const double length1 = s1.distances.empty() ? 0.0 : s1.distances.back();
    const double length2 = s2.distances.empty() ? 0.0 : s2.distances.back();

    const auto cumulative = computeTrackCumulativeDistances(line);
    // Written as !(x > 0.0) so that NaN is refused along with zero.
    if (cumulative.size() < 2 || !(cumulative.back() > 0.0)) {
        return std::nullopt;
    }
    const double total = cumulative.back();
    const std::size_t last = cumulative.size() - 1;
    const int count =
        dynamicMiniSectorCount(std::max(1, static_cast<int>(line.size()) - 1), std::max(length1, length2));

    std::vector<MiniSector> sectors;
    sectors.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // With 20 sectors, i = 3 spans shares 0.15 to 0.20; by distance, laps of 5000 m and 5050 m
        // start it at 750 m and 757.5 m.
        const double a = static_cast<double>(i) / count;
        const double b = static_cast<double>(i + 1) / count;
        double t1a = 0.0;
        double t1b = 0.0;
        double t2a = 0.0;
        double t2b = 0.0;
        if (byProgress) {
            t1a = interpolateTimeAtProgress(p1.progress, p1.times, a);
            t1b = interpolateTimeAtProgress(p1.progress, p1.times, b);
            t2a = interpolateTimeAtProgress(p2.progress, p2.times, a);
            t2b = interpolateTimeAtProgress(p2.progress, p2.times, b);
        } else {
            t1a = interpolateTimeAtDistance(s1.distances, s1.times, a * length1);
            t1b = interpolateTimeAtDistance(s1.distances, s1.times, b * length1);
            t2a = interpolateTimeAtDistance(s2.distances, s2.times, a * length2);
            t2b = interpolateTimeAtDistance(s2.distances, s2.times, b * length2);
        }
        MiniSector sector;
        sector.start = indexAtTrackDistance(cumulative, a * total);
        // The last sector is pinned to the last point, so rounding in b * total cannot leave the
        // line's tail uncovered.
        sector.end = i == count - 1 ? last : indexAtTrackDistance(cumulative, b * total);
        // On a sparse line two cuts can land on the same point; the end then moves one point on,
        // but not past the line.
        if (sector.start >= sector.end) {
            sector.end = std::min(sector.start + 1, last);
        }
        sector.winner = miniSectorWinner(t1a, t1b, t2a, t2b);
        sectors.push_back(sector);
    }
    return sectors;
}

std::vector<double> sanitizeGearSeries(std::span<const double> gears) {
    std::vector<double> out(gears.begin(), gears.end());
    std::optional<double> lastValid;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double gear = out[i];
        // Skipped without touching lastValid, so 3, NaN, 0 becomes 3, NaN, 3.
        if (!std::isfinite(gear)) {
            continue;
        }
        if (isRealGear(gear)) {
            lastValid = gear;
            continue;
        }
        if (lastValid) {
            out[i] = *lastValid;
            continue;
        }
        // Reached only before the first real gear. Setting lastValid ends the searching: in 0, 11,
        // 2 the first entry finds the 2 and the second copies it.
        const auto next = std::find_if(gears.begin() + static_cast<std::ptrdiff_t>(i) + 1, gears.end(),
                                       [](double g) { return isRealGear(g); });
        if (next != gears.end()) {
            out[i] = *next;
            lastValid = *next;
        }
    }
    return out;
}

int countGearChanges(std::span<const double> gears) {
    if (gears.empty()) {
        return 0;
    }
    // Cleaning first keeps a pass through neutral from counting twice: 3, 0, 4 reads 3, 3, 4,
    // which is one change.
    const auto clean = sanitizeGearSeries(gears);
    int changes = 0;
    std::optional<long> previous;
    for (const double gear : clean) {
        if (!std::isfinite(gear)) {
            continue;
        }
        const long rounded = std::lround(gear);
        if (previous && rounded != *previous) {
            ++changes;
        }
        previous = rounded;
    }
    return changes;
}

} // namespace halvex::analysis
