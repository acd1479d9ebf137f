#pragma once

// The rules of the analysis screens' chart frame that need no state: the
// chart's width, the spacing of the time labels, the time at an axis
// position, the visible range of a zoom, a touched point's sample, a value
// at an index, a pixel's chart x, and the one pair of index mappings between
// a chart's samples and the track map's points.
//
// Chart x is the sample index on index axes. round() is to the nearest
// integer, halves away from zero.

#include "app/charts/series_handle.h"

#include <cstddef>
#include <optional>
#include <span>

namespace halvex::app {

// Chart widths, logical pixels.
inline constexpr double kMinimumChartWidth = 2500.0;
inline constexpr double kMaximumChartWidth = 6000.0;
inline constexpr double kDefaultChartWidth = 3000.0;

// The single-lap screen: 5 px a throttle sample or 40 px a second of the
// stored lap time (the last time of the timeline when the stored time is not
// above 0 or not finite), the wider; 3,000 when neither gives one; within
// 2,500 .. 6,000.
double insightsChartWidth(std::size_t throttleSamples, double lapTime, const SeriesColumn& timeline);

// The comparison: 5 px a sample of the longer time series or 40 px a second
// of the longer stored lap time, the wider, within 2,500 .. 6,000; 3,000
// when neither lap has a sample. A stored time that is not finite counts 0.
double comparisonChartWidth(std::size_t timeSamples1, std::size_t timeSamples2, double lapTime1,
                            double lapTime2);

// The bottom axis's label spacing in samples: about eight labels across the
// lap (n / 8, within 1 .. n); 100 without samples.
double dynamicBottomTitleInterval(std::size_t timelineSamples);

// The seconds into the lap shown at chart x: in proportion to x along the
// timeline (its largest value over its last index), not the timeline's value
// at x. A timeline without a largest value above 0 spans the lap time ×
// the timed-race factor (1 when there is none); an empty one gives that for
// x above 0 and 0 otherwise.
double axisTimelineValue(const SeriesColumn& timeline, double x, double lapTime,
                         std::optional<double> timedRaceFactor);

// A chart's visible x range, largest first as the frame gives it.
struct VisibleRange {
    double maximum = 0.0;
    double minimum = 0.0;

    bool operator==(const VisibleRange&) const = default;
};

// The range of a chart of `domain` under a zoom (both bounds or none): the
// whole domain without a zoom or under one narrower than one sample, (0, 0)
// for a domain not above 0; the bounds otherwise, smaller first, each within
// the domain.
VisibleRange zoomRangeForChart(std::optional<double> zoomMinX, std::optional<double> zoomMaxX, double domain);

// The chart x of pixel `px` of a box `boxWidth` wide showing the range.
double pixelToChartX(double boxWidth, double visibleMaximum, double visibleMinimum, double px);

// The sample of a touched point's x among `samples`: round(x) within the
// samples; 0 without samples.
std::size_t sourceIndexFromSpot(double x, std::size_t samples);

// The value at `index`, the first for an index at or below 0, the last for
// one at or past the end; 0 for an empty series.
double clampedValueAt(const SeriesColumn& series, long long index);

// The one pair of mappings between a chart's `samples` samples and a map
// line's `points` points: each spreads its index evenly over the other's,
// round(i / (from − 1) × (to − 1)) within 0 .. to − 1, 0 when either has one
// or none. The denser side's index survives a round trip.
std::size_t sampleToMapIndex(long long sample, std::size_t samples, std::size_t points);
std::size_t mapToSampleIndex(long long point, std::size_t points, std::size_t samples);

} // namespace halvex::app
