#pragma once

// The window system's caption metrics for a DPI, from which the main
// window's own title bar takes its height (shell::titleBarHeight). Windows
// asks the system (GetSystemMetricsForDpi); elsewhere the Windows 10 values
// at 96 DPI are scaled, so the title bar has the same logical height
// everywhere.

#include "shell/title_bar_metrics.h"

namespace halvex::platform {

shell::CaptionMetrics captionMetricsForDpi(double dpi);

} // namespace halvex::platform
