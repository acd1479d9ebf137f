/*
 * Shows a transparent full-screen overlay and, in normal mode, hands its geometry to a follower
 * that tracks the game window. show() sets flags and surface first, and a delayed step then
 * applies the native styles and starts the follower and the repeating monitor. Editing mode starts
 * neither of them. The short methods at the end answer questions about window handles, styles and
 * processes, with zero or no value when there is nothing to ask.
 */
#include "app/shell/overlay_window.h"

#include "app/logging.h"
#include "shell/overlay_window_style.h"

#include <cmath>

#include <QQuickWindow>
#include <QSurfaceFormat>

#ifdef _WIN32
#include "app/platform/overlay_window_calls.h"
#endif

namespace halvex::app {

namespace {

// Rounds to the nearest whole pixel, halves away from zero: 99.5 gives 100 and -99.5 gives -100,
// where a plain cast would give 99 and -99.
int whole(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

// The port through which the follower moves and shows the overlay. It keeps a reference to its
// owner, which also owns it, so it must not be used after the overlay is gone.
class OverlayWindow::FollowedWindow final : public overlay::OverlayWindowPort {
public:
    explicit FollowedWindow(OverlayWindow& owner)
        : owner_(owner) {}

    void setBounds(const overlay::LogicalBounds& bounds) override {
        if (QQuickWindow* window = movable()) {
            window->setGeometry(whole(bounds.left), whole(bounds.top), whole(bounds.width),
                                whole(bounds.height));
        }
    }
    void setPosition(double left, double top) override {
        if (QQuickWindow* window = movable()) {
            window->setPosition(whole(left), whole(top));
        }
    }
    void setSize(double width, double height) override {
        if (QQuickWindow* window = movable()) {
            window->resize(whole(width), whole(height));
        }
    }
    void setAlwaysOnTop(bool onTop) override { owner_.setAlwaysOnTop(onTop); }
    void show() override {
        if (owner_.window_) {
            owner_.window_->setVisible(true);
        }
    }

private:
    // A full-screen window keeps its screen's geometry: the follower's bounds
    // replace it.
    QQuickWindow* movable() {
        // Gives null when the window no longer exists, and the callers then do nothing. Leaving
        // full screen happens on the first move or resize; later calls find the flag clear and
        // skip it.
        QQuickWindow* window = owner_.window_.data();
        if (window != nullptr && window->windowStates().testFlag(Qt::WindowFullScreen)) {
            window->setWindowStates(Qt::WindowNoState);
        }
        return window;
    }

    OverlayWindow& owner_;
};

// Members are initialised in declaration order, and both timers are made from clock_, not from the
// moved-from parameter. clock_ must therefore stay declared before them.
OverlayWindow::OverlayWindow(QQuickWindow& window, bool editing, shell::OverlayLog& log,
                             std::shared_ptr<LiveClock> clock)
    : window_(&window)
    , editing_(editing)
    , log_(log)
    , clock_(std::move(clock))
    , styleTimer_(clock_->createTimer())
    , monitorTimer_(clock_->createTimer())
    , followed_(std::make_unique<FollowedWindow>(*this)) {}

OverlayWindow::~OverlayWindow() = default;

void OverlayWindow::show() {
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool;
    if (!editing_) {
        // Clicks go through to the game, and the overlay never takes the focus.
        flags |= Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus;
    }
    // setFlags() replaces the whole set of flags, so they are gathered first and set before the
    // window becomes visible.
    window_->setFlags(flags);
    // See-through needs an alpha channel in the window's surface, asked for
    // before the platform window is made; a transparent colour alone draws
    // black.
    QSurfaceFormat format = window_->requestedFormat();
    format.setAlphaBufferSize(8);
    window_->setFormat(format);
    window_->setColor(Qt::transparent);
    window_->setTitle(QStringLiteral("Halvex \u2013 Overlay"));
    // Not showFullScreen(): it would also ask for the focus the normal overlay refuses.
    window_->setWindowStates(Qt::WindowFullScreen);
    window_->setVisible(true);
    styleTimer_->start(kStyleDelay, [this] { applyStyles(); });
}

// Without a handle the styles are skipped, but following and monitoring still start, so the
// overlay also tracks the game where there are no native styles to set.
void OverlayWindow::applyStyles() {
    const std::uintptr_t handle = overlayWindow();
    if (handle != 0) {
#ifdef _WIN32
        const shell::WindowStyles readBack = platform::applyOverlayWindowStyles(handle, editing_);
        // Logs the styles as reported back by the call, not the ones asked for, so the log shows
        // what the window ended up with.
        log_.append(shell::overlayStyleInitLine(handle, readBack));
#endif
    }
    if (!editing_) {
        if (finder_.startFollowing) {
            finder_.startFollowing();
        }
        monitor_.start();
        scheduleMonitorTick();
    }
}

overlay::OverlayWindowPort& OverlayWindow::followedWindow() {
    return *followed_;
}

// The callbacks hold the follower by reference and the locator by pointer, so both must outlive
// their use here. applyStyles() starts the following if the finder is set by then; call this
// before the style delay runs out.
void OverlayWindow::follow(overlay::OverlayManager& follower, overlay::GameWindowLocator& windows) {
    setGameWindowFinder({
        .startFollowing =
            [&follower] {
                qCInfo(lcOverlay) << "[Overlay] following the game window";
                follower.startFollowingForza();
            },
        .findGameWindow = [&follower] { return follower.findForzaWindow(); },
        .followerShowsOverlay = [&follower] { return follower.overlayShown(); },
        .windows = &windows,
    });
}

// The one-shot timer is started again after the tick has finished, so ticks cannot pile up. A tick
// that takes 20 ms pushes the next one back by the same 20 ms.
void OverlayWindow::scheduleMonitorTick() {
    monitorTimer_->start(kMonitorInterval, [this] {
        monitor_.tick();
        scheduleMonitorTick();
    });
}

std::uintptr_t OverlayWindow::overlayWindow() {
#ifdef _WIN32
    // winId() creates the native window if it does not exist yet, so asking for the handle is not
    // a mere read.
    return window_ ? static_cast<std::uintptr_t>(window_->winId()) : 0;
#else
    // No Win32 styles to keep here: Qt's flags are the whole window set-up.
    return 0;
#endif
}

std::uint32_t OverlayWindow::readExStyle([[maybe_unused]] std::uintptr_t window) {
#ifdef _WIN32
    return platform::readWindowStyles(window).exStyle;
#else
    return 0;
#endif
}

// Passes false instead of editing_: the result is the click-through set of styles whatever mode
// the overlay was opened in.
std::uint32_t OverlayWindow::applyNormalOverlayStyles([[maybe_unused]] std::uintptr_t window) {
#ifdef _WIN32
    return platform::applyOverlayWindowStyles(window, false).exStyle;
#else
    return 0;
#endif
}

// Zero stands for no game window, both before a finder is set and when the search finds none.
std::uintptr_t OverlayWindow::findGameWindow() {
    return finder_.findGameWindow ? finder_.findGameWindow() : 0;
}

bool OverlayWindow::followerShowsOverlay() {
    return finder_.followerShowsOverlay && finder_.followerShowsOverlay();
}

std::optional<std::uint32_t> OverlayWindow::processOfWindow(std::uintptr_t window) {
    return finder_.windows != nullptr ? finder_.windows->processOf(window) : std::nullopt;
}

std::optional<std::uint32_t> OverlayWindow::foregroundProcess() {
    if (finder_.windows == nullptr) {
        return std::nullopt;
    }
    const overlay::WindowHandle foreground = finder_.windows->foregroundWindow();
    // The system can have no foreground window for a moment, for example while focus changes.
    // Handle zero is then answered with no process instead of being looked up.
    return foreground != 0 ? finder_.windows->processOf(foreground) : std::nullopt;
}

void OverlayWindow::setAlwaysOnTop(bool onTop) {
    if (window_) {
        // setFlag() changes this one flag and keeps the others, so click-through and focus refusal
        // survive a change of stacking.
        window_->setFlag(Qt::WindowStaysOnTopHint, onTop);
    }
}

void OverlayWindow::log(const std::string& line) {
    log_.append(line);
}

} // namespace halvex::app
