#pragma once

// Sizes, offsets and rectangles of the overlay screen's layout, in logical
// pixels, with the two comparisons the layout code shares: whether a screen
// size counts as changed, and the clamp whose bounds may cross.

#include <algorithm>
#include <cmath>

namespace halvex::overlay {

struct LayoutSize {
    double width = 0.0;
    double height = 0.0;

    // Both sides above 0 (a NaN side is not).
    bool positive() const { return width > 0.0 && height > 0.0; }
    bool operator==(const LayoutSize&) const = default;
};

struct LayoutOffset {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const LayoutOffset&) const = default;
};

struct LayoutRect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    LayoutOffset offset() const { return {x, y}; }
    LayoutSize size() const { return {width, height}; }
    bool operator==(const LayoutRect&) const = default;
};

// A screen size counts as changed only when it moved by more than 1 in width
// or in height: 1 px of rounding between two reports is not a change.
inline bool differsByMoreThanOne(LayoutSize a, LayoutSize b) {
    return !(std::abs(a.width - b.width) <= 1.0) || !(std::abs(a.height - b.height) <= 1.0);
}

// `value` kept within lo..hi. When hi lies below lo the bound is lo, so a
// panel's position clamp on a screen narrower than the panel gives 0, and a
// size clamp on a screen below half the default size gives that half.
inline double clampWithin(double value, double lo, double hi) {
    return std::max(lo, std::min(value, hi));
}

} // namespace halvex::overlay
