#pragma once

// The running time gap between the two laps of a comparison: each lap's
// times rescaled to its recorded lap time, paired with its distance (or its
// projected progress) and interpolated at common places. The delta is lap
// 2's time minus lap 1's at the same place: positive while lap 1 is ahead.
//
// Laps of different measured lengths (a wider line, a distance that starts
// late) are compared at the same share of each lap's own length, as the
// aligned charts and the mini-sectors are; the curve runs from (0, 0) to
// (maxX, the lap-time gap). Without usable distances the laps are compared
// at the same share of their lap times.
//
// Distances are metres for every game (the 1 mm dip tolerance and the 50 m
// wrap floor mean the same for every lap). Nothing here throws on short,
// empty or degenerate input; non-finite samples are skipped.

#include <cstddef>
#include <span>
#include <vector>

namespace halvex::analysis {

// Distance from the lap's first accepted sample (never decreasing, starting
// at 0) and the time there (s); both of one length.
struct DistanceTimeSeries {
    std::vector<double> distances;
    std::vector<double> times;
};

// Progress 0..1 along the reference (never decreasing) and the time there.
struct ProgressTimeSeries {
    std::vector<double> progress;
    std::vector<double> times;
};

// Chart points, sorted by x.
struct DeltaPoints {
    std::vector<double> x;
    std::vector<double> y;

    std::size_t size() const { return x.size(); }
    bool empty() const { return x.empty(); }
};

// The first entry subtracted from every entry (negative results 0), in
// place; nothing happens to an empty list or one starting at 0.
void normalizeTimeline(std::vector<double>& times);

// The finite, non-negative times scaled so that the last ends at `lapTime`
// (when it and the last time are above 0), starting at 0.
std::vector<double> buildTimelineForDelta(std::span<const double> times, double lapTime);

// A lap's (distance, time) pairs. A distance that falls by more than
// max(50, half the distance) wrapped or was reset: the first time (while the
// series holds at most 8 points) the series starts again there, a second
// time it ends. A smaller fall is ignored; a dip within 1 mm is held at the
// distance before. Of samples at one distance the earlier time stays.
DistanceTimeSeries buildDistanceTimeSeries(std::span<const double> distances,
                                           std::span<const double> timeline);

// A lap's (progress, time) pairs, progress clamped into [0, 1]; a progress
// that went back is ignored, and of samples at one progress the later time
// stays.
ProgressTimeSeries buildProgressTimeSeries(std::span<const double> progress,
                                           std::span<const double> timeline);

// The time at `x` along non-decreasing places: the first time at or before
// the first place, the last beyond the last, linear in between (the later
// time where two places are less than 1e-6 apart); 0 without entries. The
// progress form clamps `x` into [0, 1] first.
double interpolateTimeAtDistance(std::span<const double> distances, std::span<const double> times, double x);
double interpolateTimeAtProgress(std::span<const double> progress, std::span<const double> times, double x);

// The finite values sorted, each within 1e-4 of the one kept before dropped;
// [0] when nothing is kept, [] for no values.
std::vector<double> dedupeValues(std::span<const double> values);

// Lap 1's time minus lap 2's at each share g of both laps' own lengths (the
// union of both laps' places, each lap's distances divided by its last),
// x = g × maxX (maxX not above 0: the larger lap time; still not: g). None
// unless both series have 2 points and a last distance above 0.
DeltaPoints buildDistanceBasedDeltaSpots(const DistanceTimeSeries& s1, const DistanceTimeSeries& s2,
                                         double lapTime1, double lapTime2, double maxX);

// The fallback without distances: lap 1's time minus lap 2's at the same
// share of the lap times, one point per entry of lap 1's timeline.
DeltaPoints buildIndexBasedDeltaSpots(std::span<const double> timeline1, std::span<const double> timeline2,
                                      double lapTime1, double lapTime2, double maxX);

// The curve's ends, on points sorted by x: a first point within 0.001 of
// (0, 0) becomes (0, 0), else (0, 0) goes before it; maxX grows to the last
// x when that lies beyond it (or maxX is not above 0), and a last point
// within 0.001 of (maxX, finalDelta) becomes it, else it is appended.
void closeDeltaCurve(DeltaPoints& points, double& maxX, double finalDelta);

// What the delta chart shows.
struct TimeDelta {
    enum class Status {
        needBothLaps,        // a lap has no time samples: "compareLapsNeedBothLaps"
        notEnoughDataPoints, // a timeline has fewer than 2 entries: "compareLapsNotEnoughDataPoints"
        noDeltaData,         // no point came out: "compareLapsNoDeltaData"
        points,
    };

    Status status = Status::needBothLaps;
    // Lap 2's time minus lap 1's, from (0, 0) to (maxX, finalDelta).
    DeltaPoints points;
    double maxX = 0.0;
    double finalDelta = 0.0;
    bool byDistance = false;
};

struct DeltaLap {
    std::span<const double> times{};     // s from the lap's start
    std::span<const double> distances{}; // m
    double lapTime = 0.0;                // the recorded lap time; not above 0: unknown
};

// The delta of two laps: by distance when both laps' distances give two
// points or more and run further than 1 mm, else by the share of the lap
// times.
TimeDelta computeTimeDelta(const DeltaLap& lap1, const DeltaLap& lap2);

// The delta chart's y range over the points with min ≤ x ≤ max: one second
// beyond the lowest and the highest; false when no point is visible.
struct DeltaRange {
    double minY = 0.0;
    double maxY = 0.0;
};
bool deltaRangeIn(const DeltaPoints& points, double minX, double maxX, DeltaRange& range);

} // namespace halvex::analysis
