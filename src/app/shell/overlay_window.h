#pragma once

// The overlay process's window: full screen, borderless, transparent,
// always on top, without a taskbar entry, and letting the mouse through to
// the game unless in editing mode. On Windows it also gets the overlay's
// Win32 styles 100 ms after it shows (logged as the init line), and the
// normal overlay runs the once-a-second monitor (shell::OverlayMonitor),
// which repairs the styles and keeps the overlay above the game only while
// the game has the focus.
//
// The game window itself is found by the overlay's follower
// (overlay::OverlayManager), which the window starts once its styles are
// applied, outside editing mode only, and which moves the window through
// `followedWindow` (logical pixels). Until a follower is given
// (`setGameWindowFinder`), no game window is known and the monitor changes
// nothing.

#include "app/live/live_clock.h"
#include "overlay/game_window_locator.h"
#include "overlay/overlay_manager.h"
#include "shell/overlay_monitor.h"
#include "shell/overlay_process_log.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include <QPointer>

class QQuickWindow;

namespace halvex::app {

class OverlayWindow final : public shell::OverlayMonitorPorts {
public:
    static constexpr std::chrono::milliseconds kStyleDelay{100};
    static constexpr std::chrono::milliseconds kMonitorInterval{1000};

    struct GameWindowFinder {
        // Run where the styles are applied, before the monitor starts.
        std::function<void()> startFollowing;
        std::function<std::uintptr_t()> findGameWindow;
        std::function<bool()> followerShowsOverlay;
        // Which process a window and the foreground window belong to; none:
        // never known.
        overlay::GameWindowLocator* windows = nullptr;
    };

    // Its lines go to the process's overlay log.
    OverlayWindow(QQuickWindow& window, bool editing, shell::OverlayLog& log,
                  std::shared_ptr<LiveClock> clock);
    ~OverlayWindow() override;

    // Sets the window up and shows it; the styles and the monitor follow.
    void show();
    void setGameWindowFinder(GameWindowFinder finder) { finder_ = std::move(finder); }
    // The finder of a follower that moves this window (followedWindow) over
    // the game windows of `windows`; both outlive the window's timers.
    void follow(overlay::OverlayManager& follower, overlay::GameWindowLocator& windows);
    // The window as the follower moves, sizes and shows it. Leaving full
    // screen is part of the first move.
    overlay::OverlayWindowPort& followedWindow();

    std::uintptr_t overlayWindow() override;
    std::uint32_t readExStyle(std::uintptr_t window) override;
    std::uint32_t applyNormalOverlayStyles(std::uintptr_t window) override;
    std::uintptr_t findGameWindow() override;
    bool followerShowsOverlay() override;
    std::optional<std::uint32_t> processOfWindow(std::uintptr_t window) override;
    std::optional<std::uint32_t> foregroundProcess() override;
    void setAlwaysOnTop(bool onTop) override;
    void log(const std::string& line) override;

private:
    class FollowedWindow;

    void applyStyles();
    void scheduleMonitorTick();

    QPointer<QQuickWindow> window_;
    bool editing_;
    shell::OverlayLog& log_;
    std::shared_ptr<LiveClock> clock_;
    std::unique_ptr<OneShotTimer> styleTimer_;
    std::unique_ptr<OneShotTimer> monitorTimer_;
    shell::OverlayMonitor monitor_{*this};
    GameWindowFinder finder_;
    std::unique_ptr<FollowedWindow> followed_;
};

} // namespace halvex::app
