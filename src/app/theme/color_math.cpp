/*
 * Turns opacities and packed colour numbers into Qt colours.
 */
#include "app/theme/color_math.h"

#include <algorithm>
#include <cmath>

namespace halvex::app {

int opacityToAlpha(double opacity) {
    // Clamping would let NaN through to the rounding, which has no defined result for it. Infinity
    // gives 0 too, not 255.
    if (!std::isfinite(opacity)) {
        return 0;
    }
    return static_cast<int>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255.0));
}

QColor withOpacity(QColor color, double opacity) {
    color.setAlpha(opacityToAlpha(opacity));
    return color;
}

QColor argb(unsigned int value) {
    // Constructing a QColor directly from the number would ignore its alpha byte.
    return QColor::fromRgba(value);
}

} // namespace halvex::app
