/*
 * Scales the default caption measurements from 96 DPI to the given one and rounds to whole pixels:
 * at 144 DPI a measurement of 8 becomes 12.
 */
#include "app/platform/window_metrics.h"

#include <cmath>

namespace halvex::platform {

shell::CaptionMetrics captionMetricsForDpi(double dpi) {
    const double scale = dpi > 0 && std::isfinite(dpi) ? dpi / 96.0 : 1.0;
    const shell::CaptionMetrics base;
    return {static_cast<int>(std::lround(base.sizeFrame * scale)),
            static_cast<int>(std::lround(base.caption * scale)),
            static_cast<int>(std::lround(base.paddedBorder * scale)), dpi > 0 ? dpi : 96.0};
}

} // namespace halvex::platform
