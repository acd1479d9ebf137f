/*
 * Turns an existing window into a topmost, layered overlay and reads its styles.
 */
#include "app/platform/overlay_window_calls.h"

#ifdef _WIN32

#include <dwmapi.h>
#include <windows.h>

namespace halvex::platform {

namespace {

HWND handle(std::uintptr_t window) {
    return reinterpret_cast<HWND>(window);
}

} // namespace

shell::WindowStyles readWindowStyles(std::uintptr_t window) {
    return {static_cast<std::uint32_t>(::GetWindowLongPtrW(handle(window), GWL_STYLE)),
            static_cast<std::uint32_t>(::GetWindowLongPtrW(handle(window), GWL_EXSTYLE))};
}

// Writes the styles that shell::overlayWindowStyles derives from the current ones. They go first
// because SetLayeredWindowAttributes works only on a window that already has the layered style.
shell::WindowStyles applyOverlayWindowStyles(std::uintptr_t window, bool editing) {
    const HWND hwnd = handle(window);
    const shell::WindowStyles next = shell::overlayWindowStyles(readWindowStyles(window), editing);
    ::SetWindowLongPtrW(hwnd, GWL_STYLE, static_cast<LONG_PTR>(next.style));
    ::SetWindowLongPtrW(hwnd, GWL_EXSTYLE, static_cast<LONG_PTR>(next.exStyle));
    // Margins of -1 extend the DWM frame over the whole client area.
    const MARGINS margins{-1, -1, -1, -1};
    ::DwmExtendFrameIntoClientArea(hwnd, &margins);
    ::SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, shell::win32::kOverlaySetWindowPosFlags);
    ::SetLayeredWindowAttributes(hwnd, 0, shell::win32::kOverlayAlpha, LWA_ALPHA);
    // Read back from the window, so the caller sees what took effect, not what was asked for.
    return readWindowStyles(window);
}

} // namespace halvex::platform

#endif
