/*
 * Computes the overlay's window style bits as plain integers, tests whether the click-through bits
 * are still set, and formats the log lines about both. overlayWindowStyles takes the styles read
 * from the window and returns those to write back; bits it does not name pass through unchanged.
 * No state is kept between calls.
 */
#include "shell/overlay_window_style.h"

#include <charconv>

namespace halvex::shell {

namespace {

using namespace win32;

template <typename Integer>
std::string toText(Integer value, int base) {
    // 32 characters hold the longest text needed here, a 64-bit handle of 20 decimal digits.
    // to_chars writes no terminator, so result.ptr marks the end.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, base);
    return std::string(buffer, result.ptr);
}

std::string hex(std::uint32_t value) {
    return "0x" + toText(value, 16);
}

} // namespace

WindowStyles overlayWindowStyles(WindowStyles current, bool editing) {
    WindowStyles next;
    next.style = (current.style & ~(kWsCaption | kWsThickFrame | kWsBorder | kWsDlgFrame)) | kWsPopup;
    next.exStyle =
        (current.exStyle & ~(kWsExWindowEdge | kWsExClientEdge | kWsExDlgModalFrame | kWsExStaticEdge)) |
        kWsExLayered | kWsExTopmost;
    constexpr std::uint32_t clickThrough = kWsExTransparent | kWsExNoActivate;
    // Editing clears both bits instead of leaving them alone, so leaving normal mode takes effect:
    // 0x8080028 becomes 0x80008, and the other way round.
    next.exStyle = editing ? next.exStyle & ~clickThrough : next.exStyle | clickThrough;
    return next;
}

bool overlayStylesNeedRepair(std::uint32_t exStyle) {
    // Topmost is not tested, and an editing overlay's 0x80008 gives true, so the answer is
    // meaningful for the normal overlay only.
    constexpr std::uint32_t required = kWsExLayered | kWsExNoActivate | kWsExTransparent;
    return (exStyle & required) != required;
}

std::string overlayStyleInitLine(std::uintptr_t window, WindowStyles readBack) {
    return "overlay-style init applied hwnd=" + toText(window, 10) + " style=" + hex(readBack.style) +
           " ex=" + hex(readBack.exStyle);
}

std::string overlayStyleRepairLine(std::uintptr_t window, std::uint32_t oldExStyle,
                                   std::uint32_t newExStyle) {
    return "overlay-style repaired hwnd=" + toText(window, 10) + " oldEx=" + hex(oldExStyle) +
           " newEx=" + hex(newExStyle);
}

} // namespace halvex::shell
