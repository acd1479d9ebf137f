#pragma once

// Checked conversions from floating point to integers. A plain cast of NaN, an
// infinity or a value outside the target's range is undefined behaviour in C++,
// and game telemetry sends all of those; these give the caller's fallback instead.

#include <cmath>
#include <concepts>
#include <limits>

namespace halvex::model {

// True when `value` truncated toward zero fits in Int.
template <std::integral Int>
constexpr bool fitsIn(double value) {
    if (!std::isfinite(value)) {
        return false;
    }
    // Compare against the first values outside the range, which are exact
    // powers of two and so exactly representable as doubles.
    constexpr double upper = static_cast<double>(std::numeric_limits<Int>::max() / 2 + 1) * 2.0;
    constexpr double lower = static_cast<double>(std::numeric_limits<Int>::min());
    return value > lower - 1.0 && value < upper;
}

// `value` truncated toward zero, or `fallback` when that is not an Int.
template <std::integral Int>
constexpr Int truncateOr(double value, Int fallback) {
    return fitsIn<Int>(value) ? static_cast<Int>(value) : fallback;
}

// `value` rounded to the nearest integer (halves away from zero), or `fallback`
// when that is not an Int.
template <std::integral Int>
Int roundOr(double value, Int fallback) {
    if (!std::isfinite(value)) {
        return fallback;
    }
    return truncateOr<Int>(std::round(value), fallback);
}

// `value` when finite, else `fallback`.
constexpr double finiteOr(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

} // namespace halvex::model
