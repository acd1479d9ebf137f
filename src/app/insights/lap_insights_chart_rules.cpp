/*
 * Plain arithmetic behind the lap insights charts, free of state. Card builders first reduce their
 * series to a finite extent, in shown units, and pass it to the scale function of their card. The
 * index mapping and the tooltip rules stand apart and serve the hover and tooltip callbacks.
 */
#include "app/insights/lap_insights_chart_rules.h"

#include <algorithm>
#include <cmath>

namespace halvex::app {

std::optional<ValueExtent> finiteExtent(std::span<const std::span<const double>> series) {
    std::optional<ValueExtent> extent;
    for (const auto values : series) {
        for (const double value : values) {
            if (!std::isfinite(value)) {
                continue;
            }
            // The first finite value seeds both ends, so the struct's default zeros never widen
            // the extent.
            if (!extent) {
                extent = ValueExtent{value, value};
            } else {
                extent->minimum = std::min(extent->minimum, value);
                extent->maximum = std::max(extent->maximum, value);
            }
        }
    }
    return extent;
}

CardScale suspensionScale(ValueExtent extent) {
    return {extent.minimum - 0.01, extent.maximum + 0.01, 0.2};
}

CardScale tyreTemperatureScale(ValueExtent extent) {
    const double span = extent.maximum - extent.minimum;
    return {extent.minimum - 5.0, extent.maximum + 5.0, span > 1.0 ? span / 5.0 : 1.0};
}

CardScale tyreWearScale(ValueExtent extent) {
    const double span = extent.maximum - extent.minimum;
    // Wear from 20 to 60 gives 19 .. 61 with a grid every 8; a largest value of 99.5 stops the
    // range at 100.
    return {extent.minimum - 1.0, std::min(extent.maximum + 1.0, 100.0), std::max(span / 5.0, 1.0)};
}

CardScale brakeTemperatureScale(ValueExtent extent) {
    const double span = extent.maximum - extent.minimum;
    return {extent.minimum - 8.0, extent.maximum + 8.0, std::max(span / 5.0, 0.5)};
}

CardScale gearRpmScale(double rpmChartMaxY) {
    // Rounding keeps NaN and infinity as they are, so they become 0 first and end as the range 1
    // .. 2.
    const double top = std::isfinite(rpmChartMaxY) ? std::round(rpmChartMaxY) : 0.0;
    return {1.0, std::max(top, 2.0), 1.0};
}

double lateralBound(std::span<const double> shown) {
    double largest = 0.0;
    for (const double value : shown) {
        if (std::isfinite(value)) {
            largest = std::max(largest, std::abs(value));
        }
    }
    return std::max(largest + 0.25, 1.5);
}

long long mapLateralSampleToTelemetry(long long lateralIndex, std::size_t lateralSamples,
                                      std::size_t telemetrySamples) {
    if (telemetrySamples == 0) {
        return lateralIndex;
    }
    if (telemetrySamples == 1) {
        return 0;
    }
    const auto last = static_cast<long long>(telemetrySamples - 1);
    if (lateralSamples <= 1) {
        return std::clamp(lateralIndex, 0LL, last);
    }
    // With 5 lateral and 9 telemetry samples, index 1 is a share of 0.25 and maps to 2.
    const double share = static_cast<double>(lateralIndex) / static_cast<double>(lateralSamples - 1);
    const double mapped = std::round(share * static_cast<double>(last));
    return std::clamp(static_cast<long long>(mapped), 0LL, last);
}

TimeBlockItem telemetryTimeBlockItem(double throttle, double brake) {
    return throttle >= brake ? TimeBlockItem::brake : TimeBlockItem::throttle;
}

double gripToolTipValue(double plotted) {
    // A plotted 30 reads as 70, and a plotted 1200 stops at −900.
    return std::max(100.0 - plotted, -900.0);
}

std::size_t lapSampleCount(std::size_t speedSamples, std::size_t throttleSamples) {
    return speedSamples > 0 ? speedSamples : throttleSamples;
}

} // namespace halvex::app
