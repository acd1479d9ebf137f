#pragma once

// The window styles that make the overlay a borderless, layered, topmost popup
// that lets the mouse through to the game, computed as plain integers so that
// the rules are tested here; the window layer reads the styles, passes them
// through these functions and writes the result back.
//
// The values are those of the Windows API (GetWindowLongPtr and friends).

#include <cstdint>
#include <string>

namespace halvex::shell {

namespace win32 {

inline constexpr int kGwlStyle = -16;
inline constexpr int kGwlExStyle = -20;

inline constexpr std::uint32_t kWsPopup = 0x80000000;
inline constexpr std::uint32_t kWsCaption = 0x00C00000;
inline constexpr std::uint32_t kWsBorder = 0x00800000;
inline constexpr std::uint32_t kWsDlgFrame = 0x00400000;
inline constexpr std::uint32_t kWsThickFrame = 0x00040000;

inline constexpr std::uint32_t kWsExDlgModalFrame = 0x00000001;
inline constexpr std::uint32_t kWsExTopmost = 0x00000008;
inline constexpr std::uint32_t kWsExTransparent = 0x00000020;
inline constexpr std::uint32_t kWsExWindowEdge = 0x00000100;
inline constexpr std::uint32_t kWsExClientEdge = 0x00000200;
inline constexpr std::uint32_t kWsExStaticEdge = 0x00020000;
inline constexpr std::uint32_t kWsExLayered = 0x00080000;
inline constexpr std::uint32_t kWsExNoActivate = 0x08000000;

// SetWindowPos: insert-after handle, and NOSIZE | NOMOVE | NOACTIVATE |
// FRAMECHANGED | SHOWWINDOW.
inline constexpr std::intptr_t kHwndTopmost = -1;
inline constexpr std::uint32_t kOverlaySetWindowPosFlags = 0x0073;

// SetLayeredWindowAttributes: colour key 0, alpha 255 (opaque where drawn).
inline constexpr std::uint32_t kLwaAlpha = 0x2;
inline constexpr std::uint8_t kOverlayAlpha = 255;

// OpenProcess access for the parent watch.
inline constexpr std::uint32_t kSynchronize = 0x00100000;

} // namespace win32

struct WindowStyles {
    std::uint32_t style = 0;   // GWL_STYLE
    std::uint32_t exStyle = 0; // GWL_EXSTYLE

    bool operator==(const WindowStyles&) const = default;
};

// The styles of the overlay window, from the ones it has now. Style: no
// caption, frame or border, a popup. Extended style: layered and topmost,
// without edges or a modal frame; the normal overlay is also transparent to
// the mouse and never activated, the editing overlay is neither, so that the
// user can drag its panels.
WindowStyles overlayWindowStyles(WindowStyles current, bool editing);

// True when the normal overlay's extended style has drifted and the styles
// are to be applied again: layered, never-activated and mouse-transparent
// must all be set. Without the last one the overlay would swallow the clicks
// meant for the game.
bool overlayStylesNeedRepair(std::uint32_t exStyle);

// The log lines of the overlay process about its styles (hexadecimal in lower
// case without leading zeros, the window handle in decimal):
// "overlay-style init applied hwnd=1234 style=0x960b0000 ex=0x8080028".
std::string overlayStyleInitLine(std::uintptr_t window, WindowStyles readBack);
// "overlay-style repaired hwnd=1234 oldEx=0x80000 newEx=0x8080028".
std::string overlayStyleRepairLine(std::uintptr_t window, std::uint32_t oldExStyle, std::uint32_t newExStyle);

} // namespace halvex::shell
