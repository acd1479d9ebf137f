#pragma once

// The game-window follower: keeps the overlay window exactly on the game's
// window. Every 200 ms it looks for the game's top-level window, reads its
// rectangle, turns it from physical into logical pixels with the window's DPI
// and moves the overlay window there. The overlay is made topmost and shown
// only once the game window looks like a full-screen game (at least 80 % of
// its monitor both ways) or has been known for two minutes; when the game
// window goes, a shown overlay is parked off-screen as a 1 x 1 window.
//
// The game is the first window with one of the known exact titles, else the
// first visible window, top of the z-order first, whose title in normal form
// is a known title's, optionally followed by version numbers ("Project Motor
// Racing Playtest 0.9.1"). A longer title that only contains one (a browser
// tab "F1 25 review") is not the game, and neither is a window of this
// program's own processes.
//
// States: stopped (no timer); searching (no game window; a shown overlay was
// parked); attached and fresh (a game window acquired less than 2 s and fewer
// than two repositions ago: every tick repositions, any size is followed);
// attached, not shown (every tick repositions, nothing is shown); attached
// and shown (a tick repositions only when the game window moved or changed).
// A change from one game window to another waits 300 ms before the new one is
// followed.
//
// No event loop of its own: the timers come from the factory it is given and
// the time from its clock, so tests drive it with manual timers. Runs on the
// overlay process's user-interface thread.

#include "live/live_timer.h"
#include "live/source_time.h"
#include "model/crash_reporter.h"
#include "overlay/game_window_locator.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::overlay {

// Logical pixels (physical ones divided by the DPI scale).
struct LogicalBounds {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool operator==(const LogicalBounds&) const = default;
};

// The overlay's own window, in logical pixels.
class OverlayWindowPort {
public:
    virtual ~OverlayWindowPort() = default;
    virtual void setBounds(const LogicalBounds& bounds) = 0;
    virtual void setPosition(double left, double top) = 0;
    virtual void setSize(double width, double height) = 0;
    virtual void setAlwaysOnTop(bool onTop) = 0;
    virtual void show() = 0;
};

// The exact titles, in the order they are tried.
inline constexpr std::array<std::string_view, 9> kKnownWindowTitles{
    "Forza Motorsport",
    "F1 25",
    "F1\u00ae 25",
    "EA SPORTS\u2122 F1\u00ae 25",
    "EA SPORTS F1 25",
    "Project Motor Racing",
    "ProjectMotorRacing 64bit (D3D12)",
    "Project Motor Racing Playtest",
    "Project Motor Racing Preview",
};

// Lower case; a..z and 0..9 kept, every run of other characters one blank
// (none at the start), trimmed: "EA SPORTS™ F1® 25" gives "ea sports f1 25".
std::string normalizeWindowTitle(std::string_view title);
// The normal forms of the known titles, empty ones dropped and duplicates
// removed, in first-seen order, and "f125".
const std::vector<std::string>& windowTitleFragments();
// The title's normal form is a fragment, alone or followed by blank-separated
// runs of digits.
bool matchesKnownTitle(std::string_view title);
// At least 80 % of the monitor's width and height; false for an empty monitor.
bool isLikelyFullscreen(std::int64_t width, std::int64_t height, const PhysicalRect& monitor);
// DPI / 96; 1.0 when the DPI is unknown (0).
double dpiScale(std::uint32_t dpi);
// "overlay-manager bounds physical=(0,0 2560x1440) logical=(0.0,0.0
// 1706.7x960.0) dpiScale=1.500".
std::string boundsLogLine(const PhysicalRect& game, const LogicalBounds& logical, double scale);

class OverlayManager {
public:
    static constexpr std::chrono::milliseconds kTickInterval{200};
    static constexpr std::chrono::milliseconds kWindowChangePause{300};
    static constexpr std::chrono::milliseconds kFreshPeriod{2000};
    static constexpr int kFreshRepositions = 2;
    static constexpr std::chrono::seconds kShowAfter{120};
    // Outside the fresh period a game window this small on either side is
    // not followed (a splash or a minimised window).
    static constexpr std::int64_t kSmallestFollowedSide = 100;
    static constexpr LogicalBounds kParkedBounds{-10000, -10000, 1, 1};

    struct Dependencies {
        GameWindowLocator* locator = nullptr;           // required
        OverlayWindowPort* window = nullptr;            // required
        live::LiveTimerFactory makeTimer;               // required
        live::SourceNow now;                            // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        // A line for the overlay's runtime log; none: no lines.
        std::function<void(std::string_view)> log;
        // This program's processes (the overlay and the main window); their
        // windows are never the game.
        std::vector<std::uint32_t> ownProcesses;
    };

    explicit OverlayManager(Dependencies dependencies);
    ~OverlayManager();
    OverlayManager(const OverlayManager&) = delete;
    OverlayManager& operator=(const OverlayManager&) = delete;

    // Looks for the game window now and ticks every 200 ms from then on; a
    // window found here starts its fresh period and two-minute count now.
    void startFollowingForza();
    // Stops the ticks; a shown overlay stays where it is, no longer counted
    // as shown.
    void stopFollowing();
    // The game window, or 0.
    WindowHandle findForzaWindow();

    bool following() const;
    // Shown over the game by the follower and not parked since.
    bool overlayShown() const { return overlayShown_; }
    WindowHandle gameWindow() const { return gameWindow_; }
    bool likelyFullscreen() const { return likelyFullscreen_; }
    // The bounds of the last successful repositioning; none while searching.
    std::optional<LogicalBounds> overlayBounds() const { return overlayBounds_; }

private:
    void tick();
    void afterWindowChange();
    void followAttached(bool newWindow);
    void acquire(WindowHandle window);
    void forgetTimes();
    bool checkPosition();
    bool repositionOverlay(bool fresh);
    void park();
    bool ownWindow(WindowHandle window);
    void report(const char* operation, std::exception_ptr error);

    Dependencies deps_;
    std::unique_ptr<live::LiveTimer> followTimer_;
    // The 300 ms pauses after a change of window; several may run at once.
    std::vector<std::unique_ptr<live::LiveTimer>> pauses_;
    bool overlayShown_ = false;
    WindowHandle gameWindow_ = 0;
    bool repositioning_ = false;
    std::optional<live::SourceTime> attachedAt_;
    std::optional<live::SourceTime> firstSeenAt_;
    int freshRepositions_ = 0;
    bool likelyFullscreen_ = false;
    // All zero when cleared, so the next check counts as a move.
    PhysicalRect lastGameRect_;
    std::optional<LogicalBounds> overlayBounds_;
};

} // namespace halvex::overlay
