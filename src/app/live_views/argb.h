#pragma once

// Colours of the live views are 32-bit ARGB values, as the rules give them.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace halvex::app {

// `argb` with its alpha replaced by `alpha` (0..1, rounded to 0..255; NaN
// counts as 0).
inline std::uint32_t withAlpha(std::uint32_t argb, double alpha) {
    const double clamped = std::isnan(alpha) ? 0.0 : std::clamp(alpha, 0.0, 1.0);
    const auto a = static_cast<std::uint32_t>(std::lround(clamped * 255.0));
    return (argb & 0x00FFFFFFu) | (a << 24);
}

} // namespace halvex::app
