#pragma once

// A window system for the game-window follower's tests: the test lists the
// top-level windows, topmost first, with their titles, processes, rectangles,
// monitors and DPI, and changes them between ticks. Exact-title look-ups find
// the topmost window with that title, as the Windows call does, whether it is
// visible or not.
//
//     test_support::ScriptedGameWindows system;
//     system.windows = {{.handle = 7, .title = "F1 25", .rect = {0, 0, 1920, 1080}}};

#include "overlay/game_window_locator.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace halvex::test_support {

class ScriptedGameWindows final : public overlay::GameWindowLocator {
public:
    struct Window {
        overlay::WindowHandle handle = 0;
        std::string title;
        bool visible = true;
        std::uint32_t process = 100;
        std::optional<overlay::PhysicalRect> rect = overlay::PhysicalRect{0, 0, 1920, 1080};
        std::optional<overlay::PhysicalRect> monitor = overlay::PhysicalRect{0, 0, 1920, 1080};
        std::uint32_t dpi = 96;
    };

    std::vector<Window> windows;
    overlay::WindowHandle foreground = 0;
    // A z-order that leads back to an earlier window (the list changed while
    // it was walked): the window below the last one is this one.
    overlay::WindowHandle belowLast = 0;

    Window* find(overlay::WindowHandle handle) {
        const auto it = std::find_if(windows.begin(), windows.end(),
                                     [handle](const Window& w) { return w.handle == handle; });
        return it == windows.end() ? nullptr : &*it;
    }

    overlay::WindowHandle findWindowByTitle(const std::string& title) override {
        const auto it =
            std::find_if(windows.begin(), windows.end(), [&](const Window& w) { return w.title == title; });
        return it == windows.end() ? 0 : it->handle;
    }
    overlay::WindowHandle topWindow() override { return windows.empty() ? 0 : windows.front().handle; }
    overlay::WindowHandle nextWindow(overlay::WindowHandle window) override {
        const auto it = std::find_if(windows.begin(), windows.end(),
                                     [window](const Window& w) { return w.handle == window; });
        if (it == windows.end()) {
            return 0;
        }
        return std::next(it) == windows.end() ? belowLast : std::next(it)->handle;
    }
    bool isVisible(overlay::WindowHandle window) override {
        const Window* w = find(window);
        return w != nullptr && w->visible;
    }
    std::string title(overlay::WindowHandle window) override {
        const Window* w = find(window);
        return w != nullptr ? w->title : std::string();
    }
    std::optional<std::uint32_t> processOf(overlay::WindowHandle window) override {
        const Window* w = find(window);
        return w != nullptr ? std::optional<std::uint32_t>(w->process) : std::nullopt;
    }
    overlay::WindowHandle foregroundWindow() override { return foreground; }
    std::optional<overlay::PhysicalRect> windowRect(overlay::WindowHandle window) override {
        const Window* w = find(window);
        return w != nullptr ? w->rect : std::nullopt;
    }
    std::optional<overlay::PhysicalRect> monitorRect(overlay::WindowHandle window) override {
        const Window* w = find(window);
        return w != nullptr ? w->monitor : std::nullopt;
    }
    std::uint32_t dpi(overlay::WindowHandle window) override {
        const Window* w = find(window);
        return w != nullptr ? w->dpi : 0;
    }
};

} // namespace halvex::test_support
