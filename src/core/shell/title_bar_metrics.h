#pragma once

// The height of the main window's own title bar: exactly that of the system's
// title bar for the window's DPI, so that the window looks as a system-framed
// one would. Logical pixels.

namespace halvex::shell {

// The window system's metrics for the window's DPI, in physical pixels
// (Windows: SM_CYSIZEFRAME, SM_CYCAPTION, SM_CXPADDEDBORDER).
struct CaptionMetrics {
    int sizeFrame = 4;
    int caption = 23;
    int paddedBorder = 4;
    double dpi = 96;
};

// sizeFrame / s + caption / s + ceil(paddedBorder / s), s = dpi / 96: only
// the padded border is rounded up. A DPI that is not positive counts as 96.
double titleBarHeight(const CaptionMetrics& metrics);

} // namespace halvex::shell
