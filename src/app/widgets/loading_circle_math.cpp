/*
 * Computes the whole look of the loading indicator from progress and diameter, without keeping
 * state. loadingCircleFrame cuts the cycle into time windows with intervalFraction, bends each
 * fraction with an easing curve and interpolates sweeps and rotations between their end values.
 * The first half grows a ring, the second shrinks it with two fainter arcs beneath.
 */
#include "app/widgets/loading_circle_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace halvex::app {
namespace {

constexpr double kPi = std::numbers::pi;
// 3 % of a turn: the gap left in the full ring, closed by turning the layer.
constexpr double kGap = 0.18849555921538758;
constexpr double kFullRing = 2 * kPi - kGap;

constexpr std::array<LoadingCircleEntry, 4> kEntries{{
    {'S', 0xFFB3EC65},
    {'M', 0xFFC293E9},
    {'H', 0xFFE5732E},
    {'W', 0xFF1969C6},
}};

double lerp(double from, double to, double fraction) {
    return from + (to - from) * fraction;
}

} // namespace

std::span<const LoadingCircleEntry, 4> loadingCircleEntries() {
    return kEntries;
}

int shownLoadingCircleEntry(int entryIndex) {
    // The remainder of a negative number is negative in C++, so 4 is added before the second
    // modulo: -1 becomes 3, and the entry shown is 0.
    const int index = ((entryIndex % 4) + 4) % 4;
    return (index + 1) % 4;
}

// The two early returns also cover begin == end, so the division never has a zero divisor.
double intervalFraction(double t, double begin, double end) {
    if (t <= begin) {
        return 0.0;
    }
    if (t >= end) {
        return 1.0;
    }
    return (t - begin) / (end - begin);
}

double easeOutSine(double x) {
    return std::sin(std::clamp(x, 0.0, 1.0) * kPi / 2);
}

double cubicBezierEasing(double x1, double y1, double x2, double y2, double x) {
    x = std::clamp(x, 0.0, 1.0);
    const auto bezier = [](double p1, double p2, double s) {
        const double r = 1 - s;
        return 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s;
    };
    // The curve's x grows monotonically with the parameter for control points
    // in 0..1, so bisection finds the parameter for x.
    double low = 0.0;
    double high = 1.0;
    // Sixty halvings narrow the interval beyond the precision of a double.
    for (int i = 0; i < 60; ++i) {
        const double mid = (low + high) / 2;
        (bezier(x1, x2, mid) < x ? low : high) = mid;
    }
    return bezier(y1, y2, (low + high) / 2);
}

double easeOut(double x) {
    return cubicBezierEasing(0.0, 0.0, 0.58, 1.0, x);
}

LoadingCircleFrame loadingCircleFrame(double t, double diameter) {
    const double dot = kPi / (diameter * diameter);
    LoadingCircleFrame frame;
    frame.discSide = diameter + 5;
    frame.arcSide = diameter;
    frame.strokeWidth = diameter / 6;
    frame.startAngle = -kPi / 2;

    const bool secondHalf = t >= 0.5;
    auto& trail = frame.arcs[0];
    trail.visible = secondHalf;
    trail.opacity = 0.3;
    trail.sweep = lerp(kPi / 2, dot, easeOutSine(intervalFraction(t, 0.70, 0.95)));
    // One full turn, so the layer ends at the angle where it began.
    trail.rotation = lerp(0.0, 2 * kPi, easeOut(intervalFraction(t, 0.68, 0.95)));

    auto& shadow = frame.arcs[1];
    shadow.visible = secondHalf;
    shadow.opacity = 0.6;
    shadow.sweep = lerp(-2 * kPi, dot, easeOutSine(intervalFraction(t, 0.60, 0.95)));

    auto& growing = frame.arcs[2];
    growing.visible = t <= 0.5;
    growing.sweep = lerp(dot, kFullRing, easeOutSine(intervalFraction(t, 0.05, 0.48)));
    // This turn makes the hand-over at 0.5 seamless: the ring then runs from 12 o'clock plus the
    // gap round to 12 o'clock, the same arc that shrinking covers backwards from 12 o'clock.
    growing.rotation = lerp(0.0, kGap, intervalFraction(t, 0.48, 0.50));

    auto& shrinking = frame.arcs[3];
    shrinking.visible = secondHalf;
    shrinking.sweep = lerp(-kFullRing, dot, easeOutSine(intervalFraction(t, 0.50, 0.95)));
    return frame;
}

} // namespace halvex::app
