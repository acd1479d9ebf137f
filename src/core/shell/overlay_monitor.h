#pragma once

// The normal overlay's once-a-second check: it repairs the window styles when
// something has cleared them, and keeps the overlay above other windows only
// while the game has the focus, so that it drops behind a program the user
// switches to and comes back with the game.
//
// A tick, in order:
//   1. With a window: when its extended style lacks layered, never-activated
//      or mouse-transparent, apply the normal overlay's styles again and log
//      the repair. The styles include topmost, so the always-on-top memory is
//      cleared and the decision below is applied afresh.
//   2. No game window: forget the game's process id; end.
//   3. The follower has the overlay parked off-screen: end.
//   4. Look up the game's process id when it is not known; none: end.
//   5. No foreground window: end.
//   6. Always-on-top := the foreground window belongs to the game's process,
//      applied only when it differs from the last value applied.

#include "shell/overlay_window_style.h"

#include <cstdint>
#include <optional>
#include <string>

namespace halvex::shell {

// What a tick asks of the window system; window handles are plain integers,
// 0 for none.
class OverlayMonitorPorts {
public:
    virtual ~OverlayMonitorPorts() = default;
    virtual std::uintptr_t overlayWindow() = 0;
    virtual std::uint32_t readExStyle(std::uintptr_t window) = 0;
    // Applies the normal overlay's styles; answers the extended style read back.
    virtual std::uint32_t applyNormalOverlayStyles(std::uintptr_t window) = 0;
    virtual std::uintptr_t findGameWindow() = 0;
    // The follower shows the overlay over the game window now (false while it
    // keeps it parked off-screen).
    virtual bool followerShowsOverlay() = 0;
    virtual std::optional<std::uint32_t> processOfWindow(std::uintptr_t window) = 0;
    virtual std::optional<std::uint32_t> foregroundProcess() = 0;
    virtual void setAlwaysOnTop(bool onTop) = 0;
    // A line for the runtime log.
    virtual void log(const std::string& line) = 0;
};

class OverlayMonitor {
public:
    explicit OverlayMonitor(OverlayMonitorPorts& ports)
        : ports_(ports) {}

    // The look-up made when the monitor starts.
    void start();
    void tick();

    std::optional<bool> lastAlwaysOnTop() const { return lastAlwaysOnTop_; }
    std::optional<std::uint32_t> gameProcess() const { return gameProcess_; }

private:
    void verifyStyles();
    std::optional<std::uint32_t> lookUpGameProcess();

    OverlayMonitorPorts& ports_;
    std::optional<bool> lastAlwaysOnTop_;
    std::optional<std::uint32_t> gameProcess_;
};

} // namespace halvex::shell
