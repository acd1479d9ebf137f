#pragma once

// The loading indicator as a pure function of the cycle's progress t (0..1)
// and the diameter d. A cycle lasts 2 s; each completed cycle advances the
// entry index, and the entry after the index is shown, so the first cycle
// shows "M", then "H", "W", "S", "M" again.
//
// Layers, bottom to top: 1 a black disc of side d + 5, 2 the entry's letter,
// 3-6 arcs in a square of side d, stroke d / 6, starting at 12 o'clock
// (-π/2). Angles are radians, positive clockwise on screen. A sweep of
// h = π / d² is so short that its round caps draw a dot.

#include <array>
#include <cstdint>
#include <span>

namespace halvex::app {

struct LoadingCircleEntry {
    char letter;
    std::uint32_t color; // ARGB
};

// S, M, H, W with their colours, in index order.
std::span<const LoadingCircleEntry, 4> loadingCircleEntries();

// The entry shown while the index is `entryIndex` (taken modulo 4).
int shownLoadingCircleEntry(int entryIndex);

struct LoadingArcLayer {
    bool visible = false;
    double sweep = 0.0;
    double rotation = 0.0; // of the whole layer about its centre
    double opacity = 1.0;  // of the entry's colour
};

struct LoadingCircleFrame {
    double discSide = 0.0;
    double arcSide = 0.0;
    double strokeWidth = 0.0;
    double startAngle = 0.0;
    // Layers 3, 4, 5 and 6, in that order.
    std::array<LoadingArcLayer, 4> arcs{};
};

LoadingCircleFrame loadingCircleFrame(double t, double diameter);

// The curves of the animation, each mapping 0..1 onto 0..1.
double easeOutSine(double x);
// The standard ease-out, the cubic Bézier (0, 0), (0.58, 1).
double easeOut(double x);
// A cubic Bézier easing through (0, 0), (x1, y1), (x2, y2), (1, 1).
double cubicBezierEasing(double x1, double y1, double x2, double y2, double x);

// 0 before `begin`, 1 after `end`, linear in between.
double intervalFraction(double t, double begin, double end);

} // namespace halvex::app
