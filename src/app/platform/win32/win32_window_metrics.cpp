/*
 * Asks Windows for the frame, caption and padding sizes at one DPI and returns them with the DPI
 * used.
 */
#include "app/platform/window_metrics.h"

#ifdef _WIN32

#include <windows.h>

namespace halvex::platform {

shell::CaptionMetrics captionMetricsForDpi(double dpi) {
    // Zero, negative and NaN values fall back to 96; a fraction is cut, so 120.9 becomes 120.
    const UINT systemDpi = dpi > 0 ? static_cast<UINT>(dpi) : 96;
    return {::GetSystemMetricsForDpi(SM_CYSIZEFRAME, systemDpi),
            ::GetSystemMetricsForDpi(SM_CYCAPTION, systemDpi),
            ::GetSystemMetricsForDpi(SM_CXPADDEDBORDER, systemDpi), static_cast<double>(systemDpi)};
}

} // namespace halvex::platform

#endif
