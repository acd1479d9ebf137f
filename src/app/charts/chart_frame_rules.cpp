/*
 * Turns sample counts, lap times and pointer positions into chart widths, axis values, visible
 * ranges and indexes. The functions keep no state, so they can be called in any order. A pixel
 * becomes a chart x through the visible range, and two such x values bound a zoom, which is
 * checked against the chart's domain. Empty columns and zero counts get fixed fallbacks before any
 * division or index is computed.
 */
#include "app/charts/chart_frame_rules.h"

#include <algorithm>
#include <cmath>

namespace halvex::app {

namespace {

// The largest finite value of the column; NaN when it has none.
double largestFinite(const SeriesColumn& column) {
    // Comparisons with NaN are false, so the negated test below accepts the first finite value; a
    // plain greater-than would accept none.
    double largest = std::nan("");
    for (std::size_t i = 0; i < column.size(); ++i) {
        const double value = column[i];
        if (std::isfinite(value) && !(value <= largest)) {
            largest = value;
        }
    }
    return largest;
}

// `index` spread over `to` points from `from`.
std::size_t spread(long long index, std::size_t from, std::size_t to) {
    // Also keeps the unsigned subtraction from wrapping and the division below from being by zero.
    if (from <= 1 || to <= 1) {
        return 0;
    }
    const auto last = static_cast<double>(from - 1);
    const double at = std::clamp(static_cast<double>(index), 0.0, last);
    // First maps to first and last to last: index 3 of 5 over 9 points gives 3 / 4 * 8 = 6.
    const double mapped = std::round(at / last * static_cast<double>(to - 1));
    return static_cast<std::size_t>(std::clamp(mapped, 0.0, static_cast<double>(to - 1)));
}

} // namespace

double insightsChartWidth(std::size_t throttleSamples, double lapTime, const SeriesColumn& timeline) {
    const double fromSamples = static_cast<double>(throttleSamples) * 5.0;
    double time = lapTime;
    // An unusable stored time is replaced by the timeline's last value, which is checked again
    // below.
    if (!std::isfinite(time) || !(time > 0.0)) {
        time = timeline.empty() ? 0.0 : timeline[timeline.size() - 1];
    }
    const double fromTime = time > 0.0 && std::isfinite(time) ? time * 40.0 : 0.0;
    // 1000 samples over 90 s give max(5000, 3600) = 5000, before the limits apply.
    double width = std::max(fromSamples, fromTime);
    if (!(width > 0.0)) {
        width = kDefaultChartWidth;
    }
    return std::clamp(width, kMinimumChartWidth, kMaximumChartWidth);
}

double comparisonChartWidth(std::size_t timeSamples1, std::size_t timeSamples2, double lapTime1,
                            double lapTime2) {
    const std::size_t samples = std::max(timeSamples1, timeSamples2);
    if (samples == 0) {
        return kDefaultChartWidth;
    }
    // Zeroing non-finite times first matters because std::max with a NaN depends on argument
    // order.
    const auto finite = [](double value) { return std::isfinite(value) ? value : 0.0; };
    const double time = std::max(finite(lapTime1), finite(lapTime2));
    const double width = std::max(static_cast<double>(samples) * 5.0, time * 40.0);
    return std::clamp(width, kMinimumChartWidth, kMaximumChartWidth);
}

double dynamicBottomTitleInterval(std::size_t timelineSamples) {
    if (timelineSamples == 0) {
        return 100.0;
    }
    const auto samples = static_cast<double>(timelineSamples);
    // 400 samples give 50; fewer than 8 give 1.
    return std::clamp(samples / 8.0, 1.0, samples);
}

double axisTimelineValue(const SeriesColumn& timeline, double x, double lapTime,
                         std::optional<double> timedRaceFactor) {
    const double scaledLapTime = lapTime * timedRaceFactor.value_or(1.0);
    if (timeline.empty()) {
        return x > 0.0 ? scaledLapTime : 0.0;
    }
    // The span is spread evenly over the samples, not looked up at x: 61 samples reaching 90 s
    // give 45 at x 30. The factor scales only the fallback lap time.
    double span = largestFinite(timeline);
    if (!(span > 0.0)) {
        span = scaledLapTime;
    }
    const auto last = static_cast<double>(timeline.size() - 1);
    if (last > 0.0 && span > 0.0) {
        return span * std::clamp(x / last, 0.0, 1.0);
    }
    return span;
}

VisibleRange zoomRangeForChart(std::optional<double> zoomMinX, std::optional<double> zoomMaxX,
                               double domain) {
    if (!(domain > 0.0)) {
        return {0.0, 0.0};
    }
    if (!zoomMinX || !zoomMaxX) {
        return {domain, 0.0};
    }
    const double lo = std::clamp(std::min(*zoomMinX, *zoomMaxX), 0.0, domain);
    const double hi = std::clamp(std::max(*zoomMinX, *zoomMaxX), 0.0, domain);
    // Measured after clamping: on domain 100, a zoom of 99.5 to 140 shrinks to 0.5 and shows the
    // whole chart.
    if (hi - lo >= 1.0) {
        return {hi, lo};
    }
    return {domain, 0.0};
}

double pixelToChartX(double boxWidth, double visibleMaximum, double visibleMinimum, double px) {
    if (boxWidth > 0.0 && visibleMaximum > visibleMinimum) {
        // Pixel 100 of 400 over 20 to 60 gives 30.
        return visibleMinimum + (visibleMaximum - visibleMinimum) * std::clamp(px / boxWidth, 0.0, 1.0);
    }
    return visibleMinimum;
}

std::size_t sourceIndexFromSpot(double x, std::size_t samples) {
    if (samples < 1 || !std::isfinite(x)) {
        return 0;
    }
    return static_cast<std::size_t>(std::clamp(std::round(x), 0.0, static_cast<double>(samples - 1)));
}

double clampedValueAt(const SeriesColumn& series, long long index) {
    if (series.empty()) {
        return 0.0;
    }
    // Must precede the unsigned cast, which would turn a negative index into a huge one and pick
    // the last sample.
    if (index <= 0) {
        return series[0];
    }
    if (static_cast<std::size_t>(index) >= series.size()) {
        return series[series.size() - 1];
    }
    return series[static_cast<std::size_t>(index)];
}

std::size_t sampleToMapIndex(long long sample, std::size_t samples, std::size_t points) {
    return spread(sample, samples, points);
}

// Rounding can lose the sample on a round trip: with 101 samples and 11 points, sample 52 maps to
// point 5, which maps back to 50.
std::size_t mapToSampleIndex(long long point, std::size_t points, std::size_t samples) {
    return spread(point, points, samples);
}

} // namespace halvex::app
