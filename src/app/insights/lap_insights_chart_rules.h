#pragma once

// The rules of the lap insights charts that need no Qt: the y ranges and grid
// spacings of the cards, the lateral g chart's bound and its samples' match
// among the telemetry samples, and which tooltip item carries the time.
//
// Values are the shown ones (after the unit conversion), so the thresholds
// apply to what the user reads. round() is to the nearest integer, halves
// away from zero.

#include <cstddef>
#include <optional>
#include <span>

namespace halvex::app {

// The smallest and largest finite value of some series; none without one.
struct ValueExtent {
    double minimum = 0.0;
    double maximum = 0.0;
};
std::optional<ValueExtent> finiteExtent(std::span<const std::span<const double>> series);

// A y range and the grid spacing drawn on it.
struct CardScale {
    double yMin = 0.0;
    double yMax = 1.0;
    double gridInterval = 1.0;

    bool operator==(const CardScale&) const = default;
};

// Suspension travel: min − 0.01 .. max + 0.01, grid every 0.2.
CardScale suspensionScale(ValueExtent extent);
// Tyre temperature: min − 5 .. max + 5, grid every (max − min) / 5 when the
// span is above 1, else every 1.
CardScale tyreTemperatureScale(ValueExtent extent);
// Tyre wear: min − 1 .. the smaller of max + 1 and 100, grid every
// (max − min) / 5 and at least 1.
CardScale tyreWearScale(ValueExtent extent);
// Brake temperature (finite values only): min − 8 .. max + 8, grid every
// (max − min) / 5 and at least 0.5.
CardScale brakeTemperatureScale(ValueExtent extent);

// The gear / rpm chart: 1 .. round(rpmChartMaxY), its top at least 2 so that
// a lap without rpm or gears still has a range the right way up.
CardScale gearRpmScale(double rpmChartMaxY);

// The lateral g chart's bound B over the values it draws: the largest
// magnitude + 0.25, at least 1.5 (1.5 without a finite value).
double lateralBound(std::span<const double> shown);

// The telemetry sample a lateral sample stands for, by its place in its own
// series: unchanged without telemetry samples, 0 with one, clamped into the
// telemetry with one lateral sample, else round(i / (nL − 1) × (nT − 1))
// within 0 .. nT − 1.
long long mapLateralSampleToTelemetry(long long lateralIndex, std::size_t lateralSamples,
                                      std::size_t telemetrySamples);

// The telemetry chart's time goes under the brake item when throttle ≥ brake
// at the touched sample, else under the throttle item.
enum class TimeBlockItem { throttle, brake };
TimeBlockItem telemetryTimeBlockItem(double throttle, double brake);

// The grip line's tooltip value: 100 − the plotted value, never below −900.
double gripToolTipValue(double plotted);

// The lap's sample count as the track map and the index mappings count it:
// the speed samples, or the throttle samples when there is no speed sample.
std::size_t lapSampleCount(std::size_t speedSamples, std::size_t throttleSamples);

} // namespace halvex::app
