/*
 * Holds the arithmetic behind the strip: style tables, bar segments and lit length, and the F1
 * lights' count, place and colour. The functions keep no state, so the painter can call them in
 * any order. Bar positions scale rpm by the redline, while the F1 count scales it by the maximum.
 */
#include "app/live_views/shift_light_rules.h"

#include "model/numeric.h"

#include <algorithm>
#include <cmath>

namespace halvex::app {

ShiftLightStyle dashboardShiftLightStyle(double unit) {
    ShiftLightStyle style;
    // Only the bar's width and step scale with the unit; the radius and all F1 dimensions keep
    // their defaults.
    style.segmentWidth = 9.0 * unit;
    style.segmentStep = 14.0 * unit;
    return style;
}

ShiftLightStyle overlayShiftLightStyle() {
    ShiftLightStyle style;
    style.segmentWidth = 3.5;
    style.segmentStep = 5.0;
    style.segmentRadius = 1.0;
    style.backgroundAlpha = 25.0 / 255.0;
    style.litSegmentGlow = true;
    style.segmentGlowAlpha = 128.0 / 255.0;
    style.segmentGlowSigma = 3.0;
    style.f1Gap = 1.5;
    // Must stay fourteen times f1Gap (14 × 1.5 = 21), or the last light no longer ends at the
    // strip's edge.
    style.f1TotalGap = 21.0;
    style.f1Radius = 1.0;
    style.f1UnlitAlpha = 35.0 / 255.0;
    style.f1GlowAlpha = 130.0 / 255.0;
    style.f1GlowSigma = 2.5;
    return style;
}

namespace {

bool largeWindow(double windowShortSide) {
    return windowShortSide > 600.0;
}

} // namespace

double dashboardShiftLightUnit(double windowShortSide, double devicePixelRatio) {
    return largeWindow(windowShortSide) ? devicePixelRatio : 1.0;
}

double dashboardShiftLightHeight(double windowShortSide, double devicePixelRatio) {
    return largeWindow(windowShortSide) ? 15.0 * devicePixelRatio : 20.0;
}

bool shiftLightNeedsRepaint(double previousRpm, double rpm) {
    return std::isnan(previousRpm) || std::isnan(rpm) || previousRpm != rpm;
}

std::size_t barSegmentCount(double width, const ShiftLightStyle& style) {
    if (!(width > 0.0) || !(style.segmentStep > 0.0) || !std::isfinite(width)) {
        return 0;
    }
    // The first index whose x is not below the width; computed, not summed,
    // so that no rounding of a running x adds or drops a segment.
    auto count = static_cast<std::size_t>(std::ceil(width / style.segmentStep));
    // The division may round either way, so both loops correct the count against barSegmentX, the
    // same function the painter places segments with. Width 100 and step 14 give 8: the last
    // stands at 98, the next would be at 112.
    while (count > 0 && barSegmentX(count - 1, style) >= width) {
        --count;
    }
    while (barSegmentX(count, style) < width) {
        ++count;
    }
    return count;
}

double barSegmentX(std::size_t index, const ShiftLightStyle& style) {
    return static_cast<double>(index) * style.segmentStep;
}

std::uint32_t barBackgroundColor(double x, double width, double shiftRpm, double redlineRpm) {
    // With shift 6000, redline 8000 and width 400, yellow starts at x = 300.
    return x >= shiftRpm / redlineRpm * width ? kShiftYellow : kShiftGreen;
}

double barLitLength(double rpm, double redlineRpm, double width) {
    return rpm > redlineRpm ? width : rpm / redlineRpm * width;
}

std::uint32_t barLitColor(double rpm, double shiftRpm, double redlineRpm) {
    // Tested first, so red wins even when the shift point lies above the redline.
    if (rpm >= redlineRpm) {
        return kShiftRed;
    }
    return rpm >= shiftRpm ? kShiftYellow : kShiftGreen;
}

int f1LitCount(double rpm, double maxRpm) {
    if (!(maxRpm > 0.0) || std::isnan(rpm)) {
        return 0;
    }
    const double fill = std::clamp(rpm / maxRpm, 0.0, 1.0);
    // For example, 7000 of 8000 rpm fills 0.875, times 15 is 13.125, so 13 lights.
    return std::clamp(model::roundOr(fill * kF1LightCount, 0), 0, kF1LightCount);
}

double f1LightWidth(double width, const ShiftLightStyle& style) {
    return (width - style.f1TotalGap) / kF1LightCount;
}

double f1LightX(int index, double width, const ShiftLightStyle& style) {
    // Width 356 with the default gaps gives lights 20 wide, 24 apart; light 14 starts at 336 and
    // ends at 356.
    return index * (f1LightWidth(width, style) + style.f1Gap);
}

std::uint32_t f1LightColor(int index) {
    if (index >= kF1LightCount - 1) {
        return kShiftRed;
    }
    return index >= 11 ? kShiftYellow : kShiftGreen;
}

} // namespace halvex::app
