#include "app/shell/overlay_window.h"

#include "app/logging.h"
#include "shell/overlay_window_style.h"

#include <QQuickWindow>
#include <QSurfaceFormat>

#ifdef _WIN32
#include "app/platform/overlay_window_calls.h"
#endif

namespace halvex::app {

OverlayWindow::OverlayWindow(QQuickWindow& window, bool editing, shell::OverlayLog& log,
                             std::shared_ptr<LiveClock> clock)
    : window_(&window)
    , editing_(editing)
    , log_(log)
    , clock_(std::move(clock))
    , styleTimer_(clock_->createTimer())
    , monitorTimer_(clock_->createTimer()) {}

OverlayWindow::~OverlayWindow() = default;

void OverlayWindow::show() {
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool;
    if (!editing_) {
        // Clicks go through to the game, and the overlay never takes the focus.
        flags |= Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus;
    }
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

void OverlayWindow::applyStyles() {
    const std::uintptr_t handle = overlayWindow();
    if (handle != 0) {
#ifdef _WIN32
        const shell::WindowStyles readBack = platform::applyOverlayWindowStyles(handle, editing_);
        log_.append(shell::overlayStyleInitLine(handle, readBack));
#endif
    }
    if (!editing_) {
        monitor_.start();
        scheduleMonitorTick();
    }
}

void OverlayWindow::scheduleMonitorTick() {
    monitorTimer_->start(kMonitorInterval, [this] {
        monitor_.tick();
        scheduleMonitorTick();
    });
}

std::uintptr_t OverlayWindow::overlayWindow() {
#ifdef _WIN32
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

std::uint32_t OverlayWindow::applyNormalOverlayStyles([[maybe_unused]] std::uintptr_t window) {
#ifdef _WIN32
    return platform::applyOverlayWindowStyles(window, false).exStyle;
#else
    return 0;
#endif
}

std::uintptr_t OverlayWindow::findGameWindow() {
    return finder_.findGameWindow ? finder_.findGameWindow() : 0;
}

bool OverlayWindow::followerShowsOverlay() {
    return finder_.followerShowsOverlay && finder_.followerShowsOverlay();
}

std::optional<std::uint32_t> OverlayWindow::processOfWindow([[maybe_unused]] std::uintptr_t window) {
#ifdef _WIN32
    return platform::windowProcessId(window);
#else
    return std::nullopt;
#endif
}

std::optional<std::uint32_t> OverlayWindow::foregroundProcess() {
#ifdef _WIN32
    return platform::foregroundProcessId();
#else
    return std::nullopt;
#endif
}

void OverlayWindow::setAlwaysOnTop(bool onTop) {
    if (window_) {
        window_->setFlag(Qt::WindowStaysOnTopHint, onTop);
    }
}

void OverlayWindow::log(const std::string& line) {
    log_.append(line);
}

} // namespace halvex::app
