#pragma once

// The shift-light strip as pure functions of the caller's numbers: the
// segmented bar (every game) and the fifteen F1-style lights (F1 25). The
// strip computes nothing but the drawing; the caller gives rpm, shift point,
// maximum and redline. Lengths are logical pixels, colours ARGB.
//
// The bar's scale runs from 0 at the left edge to the redline at the right
// edge. The F1 lights look only at rpm / max rpm.

#include <cstddef>
#include <cstdint>

namespace halvex::app {

inline constexpr std::uint32_t kShiftGreen = 0xFF21B534;
inline constexpr std::uint32_t kShiftYellow = 0xFFFFC107;
inline constexpr std::uint32_t kShiftRed = 0xFFF9172B;

inline constexpr int kF1LightCount = 15;

// The dimensions that differ between the dashboard's strip and the overlay's.
struct ShiftLightStyle {
    double segmentWidth = 9.0;
    double segmentStep = 14.0; // segment plus gap
    double segmentRadius = 3.0;
    double backgroundAlpha = 0.2; // of the dim segments, 0..1
    // The overlay draws a glow under every lit bar segment; alpha 0..1.
    bool litSegmentGlow = false;
    double segmentGlowAlpha = 0.0;
    double segmentGlowSigma = 0.0;

    double f1Gap = 4.0;
    double f1TotalGap = 56.0; // the fourteen gaps together
    double f1Radius = 2.0;
    double f1UnlitAlpha = 40.0 / 255.0;
    double f1GlowAlpha = 120.0 / 255.0;
    double f1GlowSigma = 3.0;
};

// The dashboard's strip, with its size unit (see dashboardShiftLightUnit).
ShiftLightStyle dashboardShiftLightStyle(double unit);
// The overlay's mini dashboard strip: fixed sizes.
ShiftLightStyle overlayShiftLightStyle();

// The dashboard strip's unit and height: on a window whose shorter side
// exceeds 600 the unit is the device pixel ratio and the height 15 × that
// ratio; otherwise the unit is 1 and the height 20. The overlay's strip is
// always 20 high.
double dashboardShiftLightUnit(double windowShortSide, double devicePixelRatio);
double dashboardShiftLightHeight(double windowShortSide, double devicePixelRatio);
inline constexpr double kOverlayShiftLightHeight = 20.0;

// A new painter repaints only when the rpm changed, or either rpm is not a
// number; a new shift point, redline or maximum alone keeps the old picture.
bool shiftLightNeedsRepaint(double previousRpm, double rpm);

// --- Segmented bar, on a strip `width` wide. R is the redline rpm (redline
// ratio × max rpm), S the shift rpm.

// Segments stand at x = i × step for every x < width; the last may reach past
// the width. No segment on a width that is not positive.
std::size_t barSegmentCount(double width, const ShiftLightStyle& style);
double barSegmentX(std::size_t index, const ShiftLightStyle& style);

// The dim colour of the segment at x (opaque; the painter applies the
// style's background alpha): yellow from the shift point's place on the
// scale, green before it. Never red.
std::uint32_t barBackgroundColor(double x, double width, double shiftRpm, double redlineRpm);

// The lit length: the whole width above the redline, else rpm / R × width.
// A segment is lit when its left edge lies before this length.
double barLitLength(double rpm, double redlineRpm, double width);

// All lit segments share one colour: red from the redline, yellow from the
// shift point, green below.
std::uint32_t barLitColor(double rpm, double shiftRpm, double redlineRpm);

// --- F1-style lights.

// rpm / max rpm, clamped to 0..1, times fifteen, rounded (halves away from
// zero); 0 when max rpm is not above 0 or rpm is not a number.
int f1LitCount(double rpm, double maxRpm);

// Width of one light: the fifteen lights and fourteen gaps fill the width.
double f1LightWidth(double width, const ShiftLightStyle& style);
double f1LightX(int index, double width, const ShiftLightStyle& style);

// Lights 0..10 green, 11..13 yellow, 14 red.
std::uint32_t f1LightColor(int index);

} // namespace halvex::app
