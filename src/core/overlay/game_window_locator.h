#pragma once

// What the overlay process asks the window system about other programs'
// windows: the game's top-level window, where it is, on which monitor and at
// what DPI, and which window has the focus. Windows answers through its
// desktop calls (app/platform/game_window_locator.h); elsewhere no game window
// exists. Tests script one.
//
// Window handles are plain integers, 0 for none. Rectangles are in physical
// screen pixels, right and bottom exclusive, as the window system gives them.

#include <cstdint>
#include <optional>
#include <string>

namespace halvex::overlay {

using WindowHandle = std::uintptr_t;

struct PhysicalRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    std::int64_t width() const { return std::int64_t{right} - left; }
    std::int64_t height() const { return std::int64_t{bottom} - top; }
    bool operator==(const PhysicalRect&) const = default;
};

class GameWindowLocator {
public:
    virtual ~GameWindowLocator() = default;

    // A top-level window whose title is exactly `title` (UTF-8), or 0.
    virtual WindowHandle findWindowByTitle(const std::string& title) = 0;
    // The top-level windows in z-order, the topmost first: the first one, and
    // the one below `window`; 0 past the last.
    virtual WindowHandle topWindow() = 0;
    virtual WindowHandle nextWindow(WindowHandle window) = 0;
    virtual bool isVisible(WindowHandle window) = 0;
    // The title in UTF-8; empty when the window has none or it cannot be read.
    virtual std::string title(WindowHandle window) = 0;
    // The process that owns the window, when it can be told.
    virtual std::optional<std::uint32_t> processOf(WindowHandle window) = 0;
    // The window with the keyboard focus, or 0.
    virtual WindowHandle foregroundWindow() = 0;

    virtual std::optional<PhysicalRect> windowRect(WindowHandle window) = 0;
    // The whole rectangle of the monitor nearest to the window.
    virtual std::optional<PhysicalRect> monitorRect(WindowHandle window) = 0;
    // The window's DPI (96 at 100 %); 0 when it cannot be told.
    virtual std::uint32_t dpi(WindowHandle window) = 0;
};

} // namespace halvex::overlay
