/*
 * Converts physical pixels to a logical height: at 144 DPI, metrics 4, 23 and 4 give 2.67 + 15.33
 * + 3 = 21.
 */
#include "shell/title_bar_metrics.h"

#include <cmath>

namespace halvex::shell {

double titleBarHeight(const CaptionMetrics& metrics) {
    const double scale = metrics.dpi > 0 && std::isfinite(metrics.dpi) ? metrics.dpi / 96.0 : 1.0;
    return metrics.sizeFrame / scale + metrics.caption / scale + std::ceil(metrics.paddedBorder / scale);
}

} // namespace halvex::shell
