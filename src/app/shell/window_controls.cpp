/*
 * Passes the title bar's actions to the window, tells the store about a maximise or restore, and
 * keeps copies of the height and the maximised state for the properties. Both toggles end in
 * windowStateChanged, which asks the window again and emits only on a difference, so a repeated
 * notice stays silent.
 */
#include "app/shell/window_controls.h"

namespace halvex::app {

WindowControls::WindowControls(ManagedWindow& window, WindowStateManager& state,
                               std::shared_ptr<LiveClock> clock, QObject* parent)
    : QObject(parent)
    , window_(window)
    , state_(state)
    , clock_(std::move(clock))
    , settleTimer_(clock_->createTimer())
    , maximized_(window.isMaximized()) {}

WindowControls::~WindowControls() = default;

void WindowControls::setCaptionMetrics(const shell::CaptionMetrics& metrics) {
    const double height = shell::titleBarHeight(metrics);
    if (height != titleBarHeight_) {
        titleBarHeight_ = height;
        emit titleBarHeightChanged();
    }
}

void WindowControls::windowStateChanged() {
    const bool now = window_.isMaximized();
    if (now != maximized_) {
        maximized_ = now;
        emit maximizedChanged();
    }
}

void WindowControls::minimize() {
    window_.minimize();
}

void WindowControls::toggleMaximize() {
    if (window_.isMaximized()) {
        window_.restore();
        state_.onWindowRestore();
        // Overwrites the frame onWindowRestore just stored; a window maximised again within the
        // 100 ms is skipped by the save.
        settleTimer_->start(kSettleDelay, [this] { state_.saveCurrentSizeAndPosition(); });
    } else {
        // Before maximize(), because the store skips the frame of a maximised window.
        state_.saveCurrentSizeAndPosition();
        window_.maximize();
        state_.onWindowMaximize();
    }
    windowStateChanged();
}

void WindowControls::toggleMaximizeWithoutSaving() {
    if (window_.isMaximized()) {
        window_.restore();
    } else {
        window_.maximize();
    }
    windowStateChanged();
}

void WindowControls::close() {
    window_.requestClose();
}

void WindowControls::startMove() {
    window_.startSystemMove();
}

} // namespace halvex::app
