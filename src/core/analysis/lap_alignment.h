#pragma once

// The common geometry and the common x axis of the two laps of a comparison.
//
// Geometry (alignLapGeometry, once per load): each lap's driven line and, for
// a lap with a driving line, its centre line, both in the unit square and
// oriented alike (series/track_geometry.h, analysis/insights_series.h's
// mirror rule); the reference line both laps are projected onto (the first
// line of lap 1 centre, lap 2 centre, lap 1 driven, lap 2 driven with two
// points or more); each lap's progress 0..1 along it, one value per distance
// sample; and the position on the reference where each lap's line begins.
//
// Axis: any per-sample series of either lap resampled onto a common count of
// entries so that entry j of both laps stands for the same place on the
// track (buildTrackAlignedSeries), by projected progress when both laps have
// it, else by distance from the lap's own start, shifted by its phase offset.
//
// Distances are metres for every game, so the constants below (a 1 mm dip
// tolerance, a 50 m floor for a wrap) mean the same for every lap. Nothing
// here throws on short, empty or degenerate input; non-finite samples are
// skipped, never repaired. Every function builds new lists and leaves its
// input untouched.

#include "analysis/comparison_lap_series.h"
#include "series/track_geometry.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace halvex::analysis {

using TrackLine = std::vector<series::Offset>;

// How a lap's points are projected onto the reference. The windowed search
// looks at the segments around the previous point's best one and falls back
// to every segment when the nearest lies farther than kProjectionWindowBound
// (a jump, a cut, the first point); the full search always looks at every
// segment.
enum class ProjectionSearch { windowed, full };

// Unit-square distance beyond which the windowed search looks at the whole
// reference again.
inline constexpr double kProjectionWindowBound = 0.02;

// The comparison's geometry of both laps.
struct LapAlignment {
    TrackLine trackOffsets1;
    TrackLine trackOffsets2;
    TrackLine centerTrackOffsets1;
    TrackLine centerTrackOffsets2;
    // Empty, or at least two points (a copy of one of the four above).
    TrackLine reference;
    // Empty, or one entry per distance sample of the lap, 0..1, never
    // decreasing.
    std::vector<double> projectedTrackProgress1;
    std::vector<double> projectedTrackProgress2;
    bool hasProjectedTrackAlignment = false;
    double lap1TrackPhaseOffsetRatio = 0.0;
    double lap2TrackPhaseOffsetRatio = 0.0;

    // Lap 1 for n = 1, lap 2 for any other n: its driven line when it has two
    // points or more, else its centre line when that has, else empty.
    const TrackLine& lapTrackLineByIndex(int n) const;
};

// One lap as the geometry reads it: its world positions in driving order,
// its driving line (one value per position, Forza laps; else empty) and how
// many distance samples its series have.
struct LapTrackInput {
    std::span<const LapMapPoint> positions{};
    std::span<const double> drivingLine{};
    std::size_t distanceSamples = 0;

    static LapTrackInput of(const ComparisonLapSeries& lap) {
        return {lap.mapPoints(), lap.drivingLine(), lap.distance().size()};
    }
};

// The geometry step; `mirror` turns every line left to right (both laps'
// together: the rule of lap 1's game and either lap's flags).
LapAlignment alignLapGeometry(const LapTrackInput& lap1, const LapTrackInput& lap2, bool mirror,
                              ProjectionSearch search = ProjectionSearch::windowed);

// A lap's driven line (empty without positions) and its centre line (empty
// unless it has as many driving-line values as positions).
TrackLine drivenTrackLine(std::span<const LapMapPoint> positions, bool mirror);
TrackLine centerTrackLine(std::span<const LapMapPoint> positions, std::span<const double> drivingLine,
                          bool mirror);

// The first of the four lines with two points or more; else empty.
TrackLine resolveTrackReferenceLine(const TrackLine& center1, const TrackLine& center2,
                                    const TrackLine& driven1, const TrackLine& driven2);

// [0, d1, d1 + d2, ...], one entry per point; empty for an empty line.
std::vector<double> computeTrackCumulativeDistances(std::span<const series::Offset> line);
// The index of the point nearest to `p` (the first on a tie); 0 for an
// empty line.
std::size_t nearestTrackPointIndex(std::span<const series::Offset> line, series::Offset p);
// The index of the entry nearest to `d`; 0 for an empty list.
std::size_t indexAtTrackDistance(std::span<const double> values, double d);

// `p` projected onto the nearest segment of the reference, as its share
// 0..1 of the reference's length `total`; 0 when the reference has fewer
// than 2 points, `cumulative` is not of its length or `total` is not above 0.
double projectPointToReferenceProgress(std::span<const double> cumulative, series::Offset p,
                                       std::span<const series::Offset> reference, double total);

// The progress of every point of a lap's line along the reference, unwrapped
// where the line crosses the reference's start (a fall of more than 0.3) and
// normalised to run from 0 at the first point to 1 at the last; empty when
// either line has fewer than 2 points, the reference has no length or the
// progress spans nothing.
std::vector<double> buildProjectedTrackProgress(std::span<const series::Offset> lapLine,
                                                std::span<const series::Offset> reference,
                                                ProjectionSearch search = ProjectionSearch::windowed);

// Where on the reference (0..1 of its length) the point nearest to the lap
// line's first point lies; 0 without a usable reference or lap line.
double computeTrackPhaseOffsetRatio(std::span<const series::Offset> lapLine,
                                    std::span<const series::Offset> reference);

// `values` stretched or squeezed onto `count` entries by linear
// interpolation between neighbours: none for a count below 1, zeros without
// values, copies of a single value.
std::vector<double> resampleSeriesByIndex(std::span<const double> values, std::size_t count);

// One lap's series resampled onto `count` entries so that entry j stands
// for the place at j / (count - 1) of the track: by `progress` when given
// (a lap's projected progress), else by distance from the lap's first
// accepted sample with the lap's own start at `phase` (0..1). A distance
// that falls by less than max(half the distance, 50 m) is held; a larger
// fall (a wrap) ends the series there. Too few usable samples: the values
// resampled by index.
std::vector<double> buildTrackAlignedSeries(std::span<const double> distances,
                                            std::optional<std::span<const double>> progress,
                                            std::size_t count, std::span<const double> values, double phase);

// Axis helpers of the aligned charts.
// 0 when maxX is not above 0, else x / maxX clamped into [0, 1].
double ratioFromAxisX(double x, double maxX);
// The largest finite time when it is above 0; else the lap time when above 0;
// else 0.
double timelineSpanForLapTime(std::span<const double> times, double lapTime);
// The time an aligned chart shows at x.
double timeAtAxisX(std::span<const double> times, double x, double lapTime, double maxX);
// 0 for no values; the first for i < 1, the last beyond the end.
double clampedValueAt(std::span<const double> values, long long index);
// The largest finite value of both series, 8 without one; the smallest, 0
// without one.
double maxSeriesValue(std::span<const double> a, std::span<const double> b);
double minSeriesValue(std::span<const double> a, std::span<const double> b);
std::optional<double> firstFiniteValue(std::span<const double> values);
// x less its whole part, in [0, 1]; 0 for a non-finite x.
double wrapUnitProgress(double x);

// What a touch of an aligned chart does to the hovered place on the map.
enum class ChartTouchKind {
    down,
    move,
    hover,
    exit,         // the pointer left the chart
    longPressEnd, // the finger lifted after a long press
    tapUp,
    panEnd,
};

struct ChartTouch {
    ChartTouchKind kind = ChartTouchKind::move;
    // The x of the first touched point and the index of its line (0 is lap
    // 1's); none when no point was touched.
    std::optional<double> x{};
    int lineIndex = 0;
};

// What the comparison knows when a chart is touched.
struct TouchAlignment {
    bool useTrackDistanceAlignment = true;
    bool hasProjectedTrackAlignment = false;
    double lap1PhaseOffset = 0.0;
    double lap2PhaseOffset = 0.0;
};

// The hovered place 0..1 along the reference after `touch`, starting from
// `current`: the touched x's share of maxX (its place on the reference, with
// the lap's phase offset when the chart aligned by distance alone); none
// after the pointer left or the finger lifted; `current` when nothing was
// touched.
std::optional<double> handleLineTouch(std::optional<double> current, const ChartTouch& touch, double maxX,
                                      const TouchAlignment& alignment);

} // namespace halvex::analysis
