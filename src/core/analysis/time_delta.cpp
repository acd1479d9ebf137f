/*
 * Computes the running gap between two laps as chart points. computeTimeDelta drives the work: it
 * rescales both laps' times, pairs them with distances, compares the laps by distance or by share
 * of lap time, then turns the sign, sorts the points and closes both ends. The series builders
 * drop or hold samples so that places never decrease, which the interpolation depends on. No state
 * is shared between calls, and deltaRangeIn works afterwards on points that are already finished.
 */
#include "analysis/time_delta.h"

#include "recording/lap_sectors.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace halvex::analysis {

namespace {

// Places closer together than this count as one place while a series is built.
constexpr double kSame = 1e-6;
// Used twice: as the largest backward step that still counts as standing still, and in
// computeTimeDelta as the length a lap must exceed to be compared by distance.
constexpr double kDipTolerance = 0.001;
constexpr double kWrapFloor = 50.0;
// A series holding more points than this does not restart at a wrap: the
// lap's distance ran on and then fell, the lap is over.
constexpr std::size_t kRestartPoints = 8;
// Applied to shares of a lap, so it bounds the grid to roughly 10,000 points; on a 5000 m lap it
// is a spacing of 0.5 m.
constexpr double kDedupe = 1e-4;
constexpr double kEndTolerance = 0.001;

double clampUnit(double value) {
    // Written as a negated comparison so that NaN gives 0 as well; std::clamp would let it
    // through.
    if (!(value > 0.0)) {
        return 0.0;
    }
    return value < 1.0 ? value : 1.0;
}

} // namespace

void normalizeTimeline(std::vector<double>& times) {
    if (times.empty() || times.front() == 0.0) {
        return;
    }
    // Copied before the loop, because the loop's first step overwrites the front entry with 0.
    const double first = times.front();
    for (double& t : times) {
        t = std::max(t - first, 0.0);
    }
}

std::vector<double> buildTimelineForDelta(std::span<const double> times, double lapTime) {
    std::vector<double> out;
    if (times.empty()) {
        return out;
    }
    const double last = times.back();
    // With a last sample at 90.0 and a lap time of 91.8 the scale is 1.02, so a sample at 45.0
    // moves to 45.9. An unknown lap time, or a last sample that is zero or NaN, leaves the times
    // as they are.
    const double scale = lapTime > 0.0 && last > 0.0 ? lapTime / last : 1.0;
    out.reserve(times.size());
    for (const double v : times) {
        const double scaled = v * scale;
        if (std::isfinite(v) && scaled >= 0.0) {
            out.push_back(scaled);
        }
    }
    // Only the first kept entry is set to 0; the others are not shifted, so the end stays on the
    // lap time.
    if (!out.empty()) {
        out.front() = 0.0;
    }
    return out;
}

DistanceTimeSeries buildDistanceTimeSeries(std::span<const double> distances,
                                           std::span<const double> timeline) {
    DistanceTimeSeries out;
    const std::size_t count = std::min(distances.size(), timeline.size());
    if (count == 0) {
        return out;
    }
    // Times count from the timeline's first entry, even if the sample there is skipped for its
    // distance. If that entry is not finite, every difference is not finite either and the series
    // comes out empty.
    const double t0 = timeline.front();
    bool started = false;
    bool restarted = false;
    double base = 0.0;
    double previous = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double d = distances[i];
        const double t = timeline[i] - t0;
        if (!std::isfinite(d) || !std::isfinite(t)) {
            continue;
        }
        if (!started) {
            started = true;
            base = previous = d;
            out.distances.push_back(0.0);
            out.times.push_back(t);
            continue;
        }
        if (d + kDipTolerance >= previous) {
            // A dip within the tolerance is held at the distance before: the
            // series never decreases, so an interpolation past the dip still
            // finds the times after it.
            const double rel = std::max(d - base, out.distances.back());
            if (rel < 0.0) {
                continue;
            }
            // A standing car yields one entry: 100 m at 5.0, 5.1 and 5.2 s is kept as 100 m at 5.0
            // s. Repeated places would give the interpolation steps of zero length.
            if (std::abs(rel - out.distances.back()) < kSame) {
                out.times.back() = std::min(out.times.back(), t);
            } else {
                out.distances.push_back(rel);
                out.times.push_back(t);
            }
            // The raw distance is remembered even when the stored one was held, so the next sample
            // is measured against the dip itself.
            previous = d;
            continue;
        }
        // At 80 m the fall must exceed 50 m, at 4000 m it must exceed 2000 m. A fall between the
        // dip tolerance and this threshold adds nothing and leaves `previous` alone, so samples
        // stay ignored until the distance is back within 1 mm of where it fell.
        const double threshold = std::max(kWrapFloor, std::abs(previous) * 0.5);
        if (previous - d > threshold) {
            if (restarted || out.distances.size() > kRestartPoints) {
                break;
            }
            // Samples left over from before the start line are thrown away: 5198, 5199, 3, 10
            // becomes the places 0 and 7. The times still count from the timeline's start, so the
            // new first entry may lie above 0 s.
            out.distances.assign(1, 0.0);
            out.times.assign(1, std::max(t, 0.0));
            base = previous = d;
            restarted = true;
        }
    }
    return out;
}

ProgressTimeSeries buildProgressTimeSeries(std::span<const double> progress,
                                           std::span<const double> timeline) {
    ProgressTimeSeries out;
    const std::size_t count = std::min(progress.size(), timeline.size());
    if (count == 0) {
        return out;
    }
    const double t0 = timeline.front();
    for (std::size_t i = 0; i < count; ++i) {
        if (!std::isfinite(progress[i]) || !std::isfinite(timeline[i])) {
            continue;
        }
        const double p = clampUnit(progress[i]);
        const double t = timeline[i] - t0;
        // Overshoot past the end collapses here after clamping: progress 1.0 at 90 s followed by
        // 1.2 at 91 s leaves one entry, 1.0 at 91 s. A value lower by 1e-6 or more matches neither
        // branch and is dropped.
        if (!out.progress.empty() && std::abs(p - out.progress.back()) < kSame) {
            out.times.back() = t;
        } else if (out.progress.empty() || p >= out.progress.back()) {
            out.progress.push_back(p);
            out.times.push_back(t);
        }
    }
    return out;
}

double interpolateTimeAtDistance(std::span<const double> distances, std::span<const double> times, double x) {
    const std::size_t n = std::min(distances.size(), times.size());
    if (n == 0) {
        return 0.0;
    }
    // The negated test also sends a NaN `x` to the first time, so the lap interpolation below is
    // entered only with a place beyond the first.
    if (!(x > distances[0])) {
        return times[0];
    }
    return recording::interpolateLapTimeAtDistance(distances.first(n), times.first(n), x);
}

double interpolateTimeAtProgress(std::span<const double> progress, std::span<const double> times, double x) {
    // Any `x` that is not finite reads as progress 0, positive infinity included.
    return interpolateTimeAtDistance(progress, times, std::isfinite(x) ? std::clamp(x, 0.0, 1.0) : 0.0);
}

std::vector<double> dedupeValues(std::span<const double> values) {
    if (values.empty()) {
        return {};
    }
    std::vector<double> sorted;
    sorted.reserve(values.size());
    for (const double v : values) {
        // NaN has to go before the sort, since std::sort needs a consistent order and NaN compares
        // false with everything.
        if (std::isfinite(v)) {
            sorted.push_back(v);
        }
    }
    std::sort(sorted.begin(), sorted.end());
    std::vector<double> out;
    out.reserve(sorted.size());
    for (const double v : sorted) {
        // Compared with the last value kept, not the last one seen, so a run of close values
        // cannot vanish: 0, 0.00006, 0.00012 keeps 0 and 0.00012.
        if (out.empty() || std::abs(v - out.back()) >= kDedupe) {
            out.push_back(v);
        }
    }
    if (out.empty()) {
        out.push_back(0.0);
    }
    return out;
}

DeltaPoints buildDistanceBasedDeltaSpots(const DistanceTimeSeries& s1, const DistanceTimeSeries& s2,
                                         double lapTime1, double lapTime2, double maxX) {
    DeltaPoints out;
    if (s1.distances.size() < 2 || s2.distances.size() < 2) {
        return out;
    }
    const double d1 = s1.distances.back();
    const double d2 = s2.distances.back();
    // Both lengths are divisors below.
    if (!(d1 > 0.0) || !(d2 > 0.0)) {
        return out;
    }
    // Each lap's places as shares of its own length.
    std::vector<double> share1(s1.distances.size());
    std::vector<double> share2(s2.distances.size());
    std::transform(s1.distances.begin(), s1.distances.end(), share1.begin(),
                   [d1](double d) { return d / d1; });
    std::transform(s2.distances.begin(), s2.distances.end(), share2.begin(),
                   [d2](double d) { return d / d2; });

    std::vector<double> all;
    all.reserve(share1.size() + share2.size() + 2);
    all.insert(all.end(), share1.begin(), share1.end());
    all.insert(all.end(), share2.begin(), share2.end());
    // Both ends are asked for explicitly, but deduplication keeps the lower of two close values: a
    // place at 0.99995 displaces 1.0. The curve then stops just short, and closeDeltaCurve
    // supplies the end.
    all.push_back(1.0);
    all.push_back(0.0);
    const auto grid = dedupeValues(all);

    if (!(maxX > 0.0)) {
        maxX = std::max(lapTime1, lapTime2);
    }
    out.x.reserve(grid.size());
    out.y.reserve(grid.size());
    for (const double raw : grid) {
        const double g = clampUnit(raw);
        // The same share can mean different metres: at 0.5 a 5000 m lap is read at 2500 m and a
        // 5020 m lap at 2510 m.
        const double t1 = interpolateTimeAtDistance(share1, s1.times, g);
        const double t2 = interpolateTimeAtDistance(share2, s2.times, g);
        out.x.push_back(maxX > 0.0 ? g * maxX : g);
        out.y.push_back(t1 - t2);
    }
    return out;
}

DeltaPoints buildIndexBasedDeltaSpots(std::span<const double> timeline1, std::span<const double> timeline2,
                                      double lapTime1, double lapTime2, double maxX) {
    DeltaPoints out;
    if (timeline1.size() < 2 || timeline2.size() < 2) {
        return out;
    }
    if (!(maxX > 0.0)) {
        maxX = std::max(lapTime1, lapTime2);
    }
    // The last index of lap 2's timeline; the size check above keeps it at 1 or more.
    const auto m = static_cast<double>(timeline2.size() - 1);
    out.x.reserve(timeline1.size());
    out.y.reserve(timeline1.size());
    for (const double t : timeline1) {
        // Lap 1's share of time becomes a fractional index into lap 2's entries. With t = 27, a
        // lap time of 90 and five entries in lap 2, f is 0.3 and pos is 1.2, so the result lies a
        // fifth of the way from entry 1 to entry 2.
        const double f = lapTime1 > 0.0 ? clampUnit(t / lapTime1) : 0.0;
        const double pos = f * m;
        // Clamped before the cast so that both indices stay inside lap 2's timeline.
        const auto lower = static_cast<std::size_t>(std::clamp(std::floor(pos), 0.0, m));
        const auto upper = static_cast<std::size_t>(std::clamp(std::ceil(pos), 0.0, m));
        const double u = lower == upper ? timeline2[lower]
                                        : timeline2[lower] + (timeline2[upper] - timeline2[lower]) *
                                                                 (pos - static_cast<double>(lower));
        out.x.push_back(maxX > 0.0 ? f * maxX : f);
        out.y.push_back(t - u);
    }
    return out;
}

TimeDelta computeTimeDelta(const DeltaLap& lap1, const DeltaLap& lap2) {
    TimeDelta out;
    if (lap1.times.empty() || lap2.times.empty()) {
        out.status = TimeDelta::Status::needBothLaps;
        return out;
    }
    const auto tl1 = buildTimelineForDelta(lap1.times, lap1.lapTime);
    const auto tl2 = buildTimelineForDelta(lap2.times, lap2.lapTime);
    if (tl1.size() < 2 || tl2.size() < 2) {
        out.status = TimeDelta::Status::notEnoughDataPoints;
        return out;
    }
    const auto s1 = buildDistanceTimeSeries(lap1.distances, tl1);
    const auto s2 = buildDistanceTimeSeries(lap2.distances, tl2);
    // Stricter than the builder's own test for a length above 0: a car that hardly moved would
    // have its noise stretched over the whole lap.
    out.byDistance = s1.distances.size() >= 2 && s2.distances.size() >= 2 &&
                     s1.distances.back() > kDipTolerance && s2.distances.back() > kDipTolerance;

    // Without a recorded lap time the timeline was not rescaled, so its end is the best length
    // known.
    const double T1 = lap1.lapTime > 0.0 ? lap1.lapTime : tl1.back();
    const double T2 = lap2.lapTime > 0.0 ? lap2.lapTime : tl2.back();
    double maxX = std::max(T1, T2);
    if (!(maxX > 0.0)) {
        maxX = std::max(tl1.back(), tl2.back());
    }
    const double finalDelta = T1 > 0.0 && T2 > 0.0 ? T2 - T1 : tl2.back() - tl1.back();

    DeltaPoints points = out.byDistance ? buildDistanceBasedDeltaSpots(s1, s2, T1, T2, maxX)
                                        : buildIndexBasedDeltaSpots(tl1, tl2, T1, T2, maxX);
    if (points.empty()) {
        out.status = TimeDelta::Status::noDeltaData;
        return out;
    }
    // The builders give lap 1 minus lap 2 while finalDelta is lap 2 minus lap 1. The sign must be
    // turned before the curve is closed, or the end point would jump to the opposite side.
    for (double& y : points.y) {
        y = -y;
    }
    // Sorted by x (stable: the grid is sorted already, the fallback's x
    // follows lap 1's times).
    std::vector<std::size_t> order(points.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The order is sorted as indices so that x and y move together.
    if (!std::is_sorted(points.x.begin(), points.x.end())) {
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return points.x[a] < points.x[b]; });
        DeltaPoints sorted;
        sorted.x.reserve(order.size());
        sorted.y.reserve(order.size());
        for (const std::size_t i : order) {
            sorted.x.push_back(points.x[i]);
            sorted.y.push_back(points.y[i]);
        }
        points = std::move(sorted);
    }

    // May raise maxX, so the result's maxX is stored only after this call.
    closeDeltaCurve(points, maxX, finalDelta);

    out.status = TimeDelta::Status::points;
    out.points = std::move(points);
    out.maxX = maxX;
    out.finalDelta = finalDelta;
    return out;
}

void closeDeltaCurve(DeltaPoints& points, double& maxX, double finalDelta) {
    if (points.empty()) {
        return;
    }
    if (std::abs(points.x.front()) > kEndTolerance || std::abs(points.y.front()) > kEndTolerance) {
        points.x.insert(points.x.begin(), 0.0);
        points.y.insert(points.y.begin(), 0.0);
    } else {
        points.x.front() = 0.0;
        points.y.front() = 0.0;
    }
    // maxX has to be settled first, because the end point is compared with it and placed on it
    // below.
    if (!(maxX > 0.0) || points.x.back() > maxX) {
        maxX = points.x.back();
    }
    if (std::abs(points.x.back() - maxX) > kEndTolerance ||
        std::abs(points.y.back() - finalDelta) > kEndTolerance) {
        points.x.push_back(maxX);
        points.y.push_back(finalDelta);
    } else {
        points.x.back() = maxX;
        points.y.back() = finalDelta;
    }
}

bool deltaRangeIn(const DeltaPoints& points, double minX, double maxX, DeltaRange& range) {
    bool any = false;
    double low = 0.0;
    double high = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double x = points.x[i];
        const double y = points.y[i];
        if (!(x >= minX && x <= maxX) || !std::isfinite(y)) {
            continue;
        }
        // The range starts from the first visible value, not from 0; otherwise a curve between 2
        // and 3 would be stretched down to 0.
        if (!any) {
            low = high = y;
            any = true;
        } else {
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    if (any) {
        // Values from -0.2 to 0.5 give -1.2 to 1.5, so a flat curve still gets a range two seconds
        // high. With nothing visible the caller's range is left untouched.
        range = {low - 1.0, high + 1.0};
    }
    return any;
}

} // namespace halvex::analysis
