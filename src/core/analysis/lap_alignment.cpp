/*
 * Puts two laps on a common track axis so that their samples can be compared place by place.
 * Positions become lines, one line is picked as reference, and the points of each driven line are
 * projected onto its segments; the shares found are unwrapped past the reference's start,
 * normalised and resampled to the lap's distance samples. buildTrackAlignedSeries later uses that
 * progress, or distance when it cannot, as the place of each value and interpolates at evenly
 * spaced targets. Both paths first force the places never to decrease, because the interpolation
 * scans forward with a cursor. The remaining helpers turn chart positions and touches into shares
 * and times.
 */
#include "analysis/lap_alignment.h"

#include "analysis/insights_series.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace halvex::analysis {

namespace {

using series::Offset;

// Tolerance below which two places count as one. It is applied to shares of a lap and to distances
// alike, and is also the least span a progress series must cover to be usable.
constexpr double kSame = 1e-6;
// Compared with a squared length, so segments up to 1e-6 long are skipped; this keeps the division
// by the squared length in visitSegment away from zero.
constexpr double kMinSegmentSquared = 1e-12;
// A fall of the raw progress by more than this is the lap crossing the
// reference's start.
constexpr double kUnwrapFall = 0.3;
// Least fall in distance, in the units of the distance series, that can count as a wrap. Near the
// start, half the distance covered would be too small a threshold.
constexpr double kWrapFloor = 50.0;
// Segments looked at either side of the previous best one, at least, and
// the share of the reference's segments.
constexpr std::size_t kMinWindow = 32;
// Together with kMinWindow this sets the window's least reach: the share takes over once the
// reference has more than about 2100 points.
constexpr double kWindowShare = 0.015;

// Limits a value to 0..1. NaN fails the first comparison and comes out as 0, so the results built
// on this function stay finite.
double clampUnit(double value) {
    // Also turns -0 into 0.
    if (!(value > 0.0)) {
        return 0.0;
    }
    return value < 1.0 ? value : 1.0;
}

double dot(Offset a, Offset b) {
    return a.dx * b.dx + a.dy * b.dy;
}

double squaredDistance(Offset a, Offset b) {
    const Offset d = a - b;
    return dot(d, d);
}

std::vector<Offset> toOffsets(std::span<const LapMapPoint> positions) {
    std::vector<Offset> out;
    out.reserve(positions.size());
    for (const auto& p : positions) {
        out.push_back({p.x, p.y});
    }
    return out;
}

// The nearest segment of the reference to one point: the segment's index
// (its end point, 1..R-1), the squared distance and the progress there.
struct Nearest {
    // 0 means that no segment has been found, which is why segments are numbered from 1. Callers
    // test for it before using the index as the centre of a window.
    std::size_t segment = 0;
    double squared = std::numeric_limits<double>::infinity();
    double progress = 0.0;
};

// Looks at segment `i` and keeps it when strictly nearer, or equally near
// with a smaller index (the first candidate wins a tie, whatever order the
// segments are visited in).
void visitSegment(std::span<const double> cumulative, Offset p, std::span<const Offset> reference,
                  double total, std::size_t i, Nearest& best) {
    const Offset a = reference[i - 1];
    const Offset b = reference[i];
    const Offset ab = b - a;
    const double lengthSquared = dot(ab, ab);
    if (!(lengthSquared > kMinSegmentSquared)) {
        return;
    }
    // The foot of the perpendicular as a share of the segment, held to its ends. For a = (0, 0), b
    // = (4, 0) and p = (1, 3), t is 4 / 16 = 0.25, the foot is (1, 0) and the squared distance is
    // 9.
    const double t = std::clamp(dot(p - a, ab) / lengthSquared, 0.0, 1.0);
    const double squared = squaredDistance(p, a + ab * t);
    if (squared < best.squared || (squared == best.squared && best.segment != 0 && i < best.segment)) {
        best.segment = i;
        best.squared = squared;
        // Interpolates the length along the reference with the same t: a segment running from 10
        // to 14 of a total of 40, hit at t = 0.25, gives 11 / 40 = 0.275.
        best.progress = clampUnit((cumulative[i - 1] + (cumulative[i] - cumulative[i - 1]) * t) / total);
    }
}

Nearest nearestSegment(std::span<const double> cumulative, Offset p, std::span<const Offset> reference,
                       double total) {
    Nearest best;
    for (std::size_t i = 1; i < reference.size(); ++i) {
        visitSegment(cumulative, p, reference, total, i, best);
    }
    return best;
}

// The segments within `window` of `around` (a ring of R - 1 segments, as
// the reference is a closed lap).
Nearest nearestSegmentNear(std::span<const double> cumulative, Offset p, std::span<const Offset> reference,
                           double total, std::size_t around, std::size_t window) {
    const std::size_t segments = reference.size() - 1;
    // A window covering the whole ring would visit some segments twice. Returning here also
    // guarantees window < segments, which the unsigned subtraction below relies on.
    if (2 * window + 1 >= segments) {
        return nearestSegment(cumulative, p, reference, total);
    }
    Nearest best;
    // Zero-based start of the window; `segments` is added before subtracting so that the unsigned
    // value cannot go below zero. With 100 segments, around = 5 and window = 32, start is 72, and
    // the loop visits segments 73 to 100 and then 1 to 37.
    const std::size_t start = (around - 1 + segments - window) % segments;
    for (std::size_t k = 0; k <= 2 * window; ++k) {
        visitSegment(cumulative, p, reference, total, (start + k) % segments + 1, best);
    }
    return best;
}

// The shared search of an aligned series' pairs: the value at `target`
// among (place, value) pairs sorted by place, scanning on from `cursor`.
double valueAtPlace(const std::vector<double>& places, const std::vector<double>& values, double target,
                    std::size_t& cursor) {
    const std::size_t n = places.size();
    while (cursor < n && places[cursor] < target) {
        ++cursor;
    }
    if (cursor >= n) {
        return values.back();
    }
    if (cursor == 0) {
        return values.front();
    }
    const double p0 = places[cursor - 1];
    const double p1 = places[cursor];
    if (p1 - p0 < kSame) {
        return values[cursor];
    }
    // Linear share between the two neighbours: places 10 and 20 with values 100 and 200 give w =
    // 0.25 and 125 at target 12.5.
    const double w = std::clamp((target - p0) / (p1 - p0), 0.0, 1.0);
    return values[cursor - 1] + (values[cursor] - values[cursor - 1]) * w;
}

} // namespace

const TrackLine& LapAlignment::lapTrackLineByIndex(int n) const {
    // Static because the function returns a reference, which must outlive the call. The other two
    // results refer to members and last only as long as this object does.
    static const TrackLine kEmpty;
    const TrackLine& driven = n == 1 ? trackOffsets1 : trackOffsets2;
    const TrackLine& center = n == 1 ? centerTrackOffsets1 : centerTrackOffsets2;
    if (driven.size() >= 2) {
        return driven;
    }
    if (center.size() >= 2) {
        return center;
    }
    return kEmpty;
}

TrackLine drivenTrackLine(std::span<const LapMapPoint> positions, bool mirror) {
    if (positions.empty()) {
        return {};
    }
    const auto path = toOffsets(positions);
    return orientTrackLine(series::generateTrackMap(path), mirror);
}

TrackLine centerTrackLine(std::span<const LapMapPoint> positions, std::span<const double> drivingLine,
                          bool mirror) {
    // Driving-line values belong to positions by index, so lists of different lengths cannot be
    // paired and yield no centre line.
    if (positions.empty() || drivingLine.size() != positions.size()) {
        return {};
    }
    const auto path = toOffsets(positions);
    auto center = series::generateCenterLine(drivingLine, path);
    if (center.empty()) {
        return {};
    }
    return orientTrackLine(series::normalizeOffsets(center), mirror);
}

TrackLine resolveTrackReferenceLine(const TrackLine& center1, const TrackLine& center2,
                                    const TrackLine& driven1, const TrackLine& driven2) {
    // Pointers keep the candidate lines from being copied into the list; only the chosen one is
    // copied, on return. The list order is the order of preference, centre lines before driven
    // lines.
    for (const TrackLine* line : {&center1, &center2, &driven1, &driven2}) {
        if (line->size() >= 2) {
            return *line;
        }
    }
    return {};
}

LapAlignment alignLapGeometry(const LapTrackInput& lap1, const LapTrackInput& lap2, bool mirror,
                              ProjectionSearch search) {
    LapAlignment out;
    out.trackOffsets1 = drivenTrackLine(lap1.positions, mirror);
    out.trackOffsets2 = drivenTrackLine(lap2.positions, mirror);
    out.centerTrackOffsets1 = centerTrackLine(lap1.positions, lap1.drivingLine, mirror);
    out.centerTrackOffsets2 = centerTrackLine(lap2.positions, lap2.drivingLine, mirror);
    out.reference = resolveTrackReferenceLine(out.centerTrackOffsets1, out.centerTrackOffsets2,
                                              out.trackOffsets1, out.trackOffsets2);
    // Without a reference the lines built so far are still returned, with empty progress, a false
    // alignment flag and phase offsets of 0.
    if (out.reference.size() < 2) {
        return out;
    }
    // The lap's line is its driven line: the points of its positions,
    // normalised and oriented as the map draws them.
    const auto progress = [&](const TrackLine& line, std::size_t samples) -> std::vector<double> {
        auto raw = buildProjectedTrackProgress(line, out.reference, search);
        if (raw.size() < 2) {
            return {};
        }
        // The projection has one entry per position, whereas the lap's series have one per
        // distance sample. Resampling by index lets entry i of the progress be paired with sample
        // i of a series.
        return resampleSeriesByIndex(raw, samples);
    };
    out.projectedTrackProgress1 = progress(out.trackOffsets1, lap1.distanceSamples);
    out.projectedTrackProgress2 = progress(out.trackOffsets2, lap2.distanceSamples);
    // Both laps must have progress: if only one had it, the two would be placed on the axis by
    // different measures.
    out.hasProjectedTrackAlignment =
        out.projectedTrackProgress1.size() >= 2 && out.projectedTrackProgress2.size() >= 2;
    // lapTrackLineByIndex reads the lines stored in `out`, so these calls must come after those
    // are filled.
    out.lap1TrackPhaseOffsetRatio = computeTrackPhaseOffsetRatio(out.lapTrackLineByIndex(1), out.reference);
    out.lap2TrackPhaseOffsetRatio = computeTrackPhaseOffsetRatio(out.lapTrackLineByIndex(2), out.reference);
    return out;
}

std::vector<double> computeTrackCumulativeDistances(std::span<const Offset> line) {
    std::vector<double> out;
    if (line.empty()) {
        return out;
    }
    out.reserve(line.size());
    double sum = 0.0;
    out.push_back(0.0);
    for (std::size_t i = 1; i < line.size(); ++i) {
        sum += series::length(line[i] - line[i - 1]);
        out.push_back(sum);
    }
    return out;
}

std::size_t nearestTrackPointIndex(std::span<const Offset> line, Offset p) {
    std::size_t best = 0;
    double bestSquared = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < line.size(); ++i) {
        const double squared = squaredDistance(line[i], p);
        // The strict comparison keeps the earlier point on a tie and passes over NaN distances.
        if (squared < bestSquared) {
            bestSquared = squared;
            best = i;
        }
    }
    return best;
}

std::size_t indexAtTrackDistance(std::span<const double> values, double d) {
    std::size_t best = 0;
    double bestGap = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double gap = std::abs(values[i] - d);
        if (gap < bestGap) {
            bestGap = gap;
            best = i;
        }
    }
    return best;
}

// Searches every segment, as a lone point has no predecessor to centre a window on.
double projectPointToReferenceProgress(std::span<const double> cumulative, Offset p,
                                       std::span<const Offset> reference, double total) {
    if (reference.size() < 2 || cumulative.size() != reference.size() || !(total > 0.0)) {
        return 0.0;
    }
    return nearestSegment(cumulative, p, reference, total).progress;
}

// Works in two passes: first each point gets its own share of the reference, then the shares are
// joined into one rising series. The first pass must keep the driving order, since each windowed
// search starts from the point before.
std::vector<double> buildProjectedTrackProgress(std::span<const Offset> lapLine,
                                                std::span<const Offset> reference, ProjectionSearch search) {
    if (lapLine.size() < 2 || reference.size() < 2) {
        return {};
    }
    const auto cumulative = computeTrackCumulativeDistances(reference);
    const double total = cumulative.empty() ? 0.0 : cumulative.back();
    if (!(total > 0.0)) {
        return {};
    }

    // The window reaches 1.5 % of the reference either way (a hairpin's other
    // leg lies within it, as the full search would find it), and further
    // when the lap line is sparser than the reference and each of its steps
    // crosses more segments.
    const std::size_t window =
        std::max({kMinWindow, 4 * (reference.size() + lapLine.size() - 1) / lapLine.size(),
                  static_cast<std::size_t>(std::ceil(kWindowShare * static_cast<double>(reference.size())))});
    // Squared because Nearest holds squared distances; this saves a square root per segment.
    const double bound = kProjectionWindowBound * kProjectionWindowBound;
    std::vector<double> raw;
    raw.reserve(lapLine.size());
    std::size_t previous = 0;
    for (const Offset& p : lapLine) {
        Nearest best;
        if (search == ProjectionSearch::windowed && previous != 0) {
            best = nearestSegmentNear(cumulative, p, reference, total, previous, window);
        }
        // Covers the first point, the full search mode, a window without a usable segment and a
        // point too far from its window's best. The full result replaces the windowed one whatever
        // its distance.
        if (best.segment == 0 || best.squared > bound) {
            best = nearestSegment(cumulative, p, reference, total);
        }
        // When no segment was found, the last good one stays the centre of the next window.
        if (best.segment != 0) {
            previous = best.segment;
        }
        raw.push_back(clampUnit(best.progress));
    }

    std::vector<double> out;
    out.reserve(raw.size());
    double laps = 0.0;
    double last = raw.front();
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const double r = raw[i];
        // Shares of 0.90, 0.98, 0.01 and 0.10 fall by 0.97 at the third point, so one lap is added
        // from there on: 0.90, 0.98, 1.01, 1.10. The comparison uses the raw shares, before laps
        // are added, so each crossing is counted once.
        if (i > 0 && r + kUnwrapFall < last) {
            laps += 1.0;
        }
        last = r;
        const double candidate = r + laps;
        // A smaller fall, such as 0.50 to 0.49, is projection jitter or a step backwards, not a
        // crossing. The value before is repeated to keep the series from decreasing.
        if (!out.empty() && candidate < out.back()) {
            out.push_back(out.back());
        } else {
            out.push_back(candidate);
        }
    }
    const double first = out.front();
    const double span = out.back() - first;
    if (!(span > kSame)) {
        return {};
    }
    for (double& v : out) {
        // Measures from the lap's own first point: 0.90, 0.98, 1.01 and 1.10 span 0.20 and become
        // 0, 0.4, 0.55 and 1.
        v = clampUnit((v - first) / span);
    }
    return out;
}

double computeTrackPhaseOffsetRatio(std::span<const Offset> lapLine, std::span<const Offset> reference) {
    if (reference.size() < 2 || lapLine.empty()) {
        return 0.0;
    }
    const auto cumulative = computeTrackCumulativeDistances(reference);
    if (cumulative.size() < 2) {
        return 0.0;
    }
    const double total = cumulative.back();
    if (!(total > 0.0)) {
        return 0.0;
    }
    // Uses the nearest point of the reference, not a projection onto a segment, so the result
    // falls on one of its points: cumulative distances 0, 10, 30 and 40 with point 1 nearest give
    // 0.25.
    const std::size_t k = nearestTrackPointIndex(reference, lapLine.front());
    return clampUnit(std::clamp(cumulative[k], 0.0, total) / total);
}

std::vector<double> resampleSeriesByIndex(std::span<const double> values, std::size_t count) {
    if (count < 1) {
        return {};
    }
    if (values.empty()) {
        return std::vector<double>(count, 0.0);
    }
    if (values.size() == 1) {
        return std::vector<double>(count, values.front());
    }
    std::vector<double> out;
    out.reserve(count);
    const std::size_t lastIndex = values.size() - 1;
    for (std::size_t i = 0; i < count; ++i) {
        // A single entry would divide by count - 1 = 0 below, so it takes the first value.
        if (count == 1) {
            out.push_back(values.front());
            break;
        }
        // Maps both ends onto both ends: three values 0, 10, 20 on five entries are read at 0,
        // 0.5, 1, 1.5 and 2, giving 0, 5, 10, 15 and 20.
        const double pos =
            static_cast<double>(i) / static_cast<double>(count - 1) * static_cast<double>(lastIndex);
        // The limit keeps a position rounded slightly past the end from reading beyond the last
        // value.
        const auto lower = std::min(static_cast<std::size_t>(std::floor(pos)), lastIndex);
        const auto upper = std::min(static_cast<std::size_t>(std::ceil(pos)), lastIndex);
        if (lower == upper) {
            out.push_back(values[lower]);
        } else {
            out.push_back(values[lower] +
                          (values[upper] - values[lower]) * (pos - static_cast<double>(lower)));
        }
    }
    return out;
}

// Tries progress first, then distance, then plain resampling by index. A non-empty request
// therefore gets exactly `count` entries, however poor the input. Lists of different lengths are
// paired up to the shorter one.
std::vector<double> buildTrackAlignedSeries(std::span<const double> distances,
                                            std::optional<std::span<const double>> progress,
                                            std::size_t count, std::span<const double> values, double phase) {
    if (count < 1) {
        return {};
    }
    const std::size_t n = std::min(values.size(), progress ? progress->size() : distances.size());
    if (n < 2) {
        return resampleSeriesByIndex(values, count);
    }
    const double c = static_cast<double>(count - 1);
    const auto position = [&](std::size_t j) { return count == 1 ? 0.0 : static_cast<double>(j) / c; };

    std::vector<double> places;
    std::vector<double> pairValues;
    places.reserve(n);
    pairValues.reserve(n);

    // `phase` plays no part in this branch: the progress itself supplies the places on the axis.
    if (progress) {
        for (std::size_t i = 0; i < n; ++i) {
            const double v = values[i];
            const double raw = (*progress)[i];
            if (!std::isfinite(v) || !std::isfinite(raw)) {
                continue;
            }
            double p = clampUnit(raw);
            if (!places.empty() && p < places.back()) {
                p = places.back();
            }
            // Samples at one place, as from a standing car, become one pair holding the latest
            // value. This leaves no neighbouring pairs with a zero gap to divide by.
            if (!places.empty() && std::abs(p - places.back()) < kSame) {
                pairValues.back() = v;
            } else {
                places.push_back(p);
                pairValues.push_back(v);
            }
        }
        // The targets rise with j here, so one cursor serves the whole loop without being reset.
        if (places.size() >= 2 && places.back() - places.front() > kSame) {
            std::vector<double> out;
            out.reserve(count);
            std::size_t cursor = 0;
            for (std::size_t j = 0; j < count; ++j) {
                out.push_back(valueAtPlace(places, pairValues, position(j), cursor));
            }
            return out;
        }
        // The pairs gathered so far are in shares of progress and must not be mixed with the
        // distances gathered next.
        places.clear();
        pairValues.clear();
    }

    // Counted anew because `n` came from the progress, whose length may differ from that of the
    // distances.
    const std::size_t m = std::min(values.size(), distances.size());
    bool haveBase = false;
    double base = 0.0;
    double last = 0.0;
    for (std::size_t i = 0; i < m; ++i) {
        const double v = values[i];
        const double d = distances[i];
        if (!std::isfinite(v) || !std::isfinite(d)) {
            continue;
        }
        // The first sample with both a finite value and a finite distance becomes the zero point,
        // so a series starting at 5000 is measured from there.
        if (!haveBase) {
            base = d;
            haveBase = true;
        }
        double rel = std::max(d - base, 0.0);
        if (rel < last) {
            // A wrap ends the series; a smaller fall, and a dip within the
            // tolerance, is held at the distance before, so that the places
            // never decrease.
            if (last - rel > std::max(std::abs(last) * 0.5, kWrapFloor)) {
                break;
            }
            rel = last;
        }
        if (!places.empty() && std::abs(rel - places.back()) < kSame) {
            pairValues.back() = v;
        } else {
            places.push_back(rel);
            pairValues.push_back(v);
        }
        last = rel;
    }
    // The targets are shares of the last place, so that place must lie above zero; otherwise each
    // target would be 0.
    if (places.size() < 2 || !(places.back() > 0.0)) {
        return resampleSeriesByIndex(values, count);
    }
    const double total = places.back();
    std::vector<double> out;
    out.reserve(count);
    std::size_t cursor = 0;
    double previousTarget = -1.0;
    for (std::size_t j = 0; j < count; ++j) {
        const double f = position(j) - phase;
        // Taking off the floor wraps places before the lap's start round to its end. With phase
        // 0.25 and five entries, the first four shares are 0.75, 0, 0.25 and 0.5. A non-finite
        // phase gives 0 throughout.
        const double w = std::isfinite(f) ? clampUnit(f - std::floor(f)) : 0.0;
        const double target = w * total;
        // The wrap makes the target drop, from 0.75 to 0 of the total in that example, and a
        // forward-only cursor would miss the earlier pairs, so the scan restarts.
        if (target < previousTarget) {
            cursor = 0;
        }
        previousTarget = target;
        out.push_back(valueAtPlace(places, pairValues, target, cursor));
    }
    return out;
}

double ratioFromAxisX(double x, double maxX) {
    if (!(maxX > 0.0)) {
        return 0.0;
    }
    return clampUnit(x / maxX);
}

double timelineSpanForLapTime(std::span<const double> times, double lapTime) {
    // Starting at minus infinity lets one test below cover both a list without finite times and
    // one whose largest time is not above 0.
    double largest = -std::numeric_limits<double>::infinity();
    for (const double t : times) {
        if (std::isfinite(t)) {
            largest = std::max(largest, t);
        }
    }
    if (largest > 0.0) {
        return largest;
    }
    return lapTime > 0.0 ? lapTime : 0.0;
}

double timeAtAxisX(std::span<const double> times, double x, double lapTime, double maxX) {
    // Assumes time runs evenly along the axis and does not look up a sample: x = 50 of 200 with a
    // largest time of 80 gives 20.
    return ratioFromAxisX(x, maxX) * timelineSpanForLapTime(times, lapTime);
}

double clampedValueAt(std::span<const double> values, long long index) {
    if (values.empty()) {
        return 0.0;
    }
    // Must come before the cast below, where a negative index would turn into a huge unsigned one
    // and select the last value.
    if (index < 1) {
        return values.front();
    }
    if (static_cast<std::size_t>(index) >= values.size()) {
        return values.back();
    }
    return values[static_cast<std::size_t>(index)];
}

double maxSeriesValue(std::span<const double> a, std::span<const double> b) {
    // Stays empty until a finite value turns up, so the fallback is used only without one and a
    // series of negative values still yields its own maximum.
    std::optional<double> best;
    for (const auto list : {a, b}) {
        for (const double v : list) {
            if (std::isfinite(v) && (!best || v > *best)) {
                best = v;
            }
        }
    }
    return best.value_or(8.0);
}

double minSeriesValue(std::span<const double> a, std::span<const double> b) {
    std::optional<double> best;
    for (const auto list : {a, b}) {
        for (const double v : list) {
            if (std::isfinite(v) && (!best || v < *best)) {
                best = v;
            }
        }
    }
    return best.value_or(0.0);
}

std::optional<double> firstFiniteValue(std::span<const double> values) {
    for (const double v : values) {
        if (std::isfinite(v)) {
            return v;
        }
    }
    return std::nullopt;
}

double wrapUnitProgress(double x) {
    if (!std::isfinite(x)) {
        return 0.0;
    }
    // floor rounds down, so -0.2 becomes 0.8 and 1.0 becomes 0. A tiny negative x can round to
    // exactly 1, so 1 is a possible result.
    return clampUnit(x - std::floor(x));
}

std::optional<double> handleLineTouch(std::optional<double> current, const ChartTouch& touch, double maxX,
                                      const TouchAlignment& alignment) {
    std::optional<double> next = current;
    if (touch.x) {
        if (!(maxX > 0.0)) {
            next = 0.0;
        } else {
            const double r = clampUnit(*touch.x / maxX);
            // The share is used unchanged unless the chart is aligned by distance without
            // projected progress. In that case the touched line's phase is added and wrapped: 0.8
            // with a phase of 0.3 gives 0.1.
            if (!alignment.useTrackDistanceAlignment || alignment.hasProjectedTrackAlignment) {
                next = r;
            } else {
                const double phase =
                    touch.lineIndex != 0 ? alignment.lap2PhaseOffset : alignment.lap1PhaseOffset;
                next = wrapUnitProgress(r + phase);
            }
        }
    }
    // Runs after the x is handled, so an ending touch clears the place even when it carries an x.
    // The other kinds keep the new place, or `current` when there was no x.
    switch (touch.kind) {
    case ChartTouchKind::exit:
    case ChartTouchKind::longPressEnd:
    case ChartTouchKind::tapUp:
    case ChartTouchKind::panEnd:
        next.reset();
        break;
    case ChartTouchKind::down:
    case ChartTouchKind::move:
    case ChartTouchKind::hover:
        break;
    }
    return next;
}

} // namespace halvex::analysis
