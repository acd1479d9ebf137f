/*
 * Runs a window close as a chain of callbacks: onCloseRequested saves the window state and starts
 * the sound release, finish follows once, and destroyWindow ends it. The timer, the release's
 * callback and an exception from it can each reach finish, where finished_ lets the first one
 * through. Both done callbacks hold a copy of alive_ and test it before using this.
 */
#include "app/shell/window_close_handler.h"

#include "app/logging.h"

namespace halvex::app {

WindowCloseHandler::WindowCloseHandler(ManagedWindow& window, WindowStateManager& state,
                                       std::shared_ptr<LiveClock> clock, DisposeSounds disposeSounds)
    : window_(window)
    , state_(state)
    , clock_(std::move(clock))
    , disposeSounds_(std::move(disposeSounds))
    , waitTimer_(clock_->createTimer()) {}

WindowCloseHandler::~WindowCloseHandler() {
    *alive_ = false;
}

void WindowCloseHandler::onCloseRequested() {
    if (closing_) {
        return;
    }
    closing_ = true;
    // Saved before anything else can fail: the next start opens as the user
    // left the window, however it was closed.
    state_.saveCurrentSizeAndPosition();
    state_.saveCurrentWindowState();
    if (!disposeSounds_) {
        finish();
        return;
    }
    // Started before the release, because the release may call back at once and finish() must find
    // the timer already running to stop it.
    waitTimer_->start(kDisposeWait, [this] {
        qCInfo(lcShell) << "[Shell] the sound players took too long to release; closing anyway";
        finish();
    });
    try {
        disposeSounds_([this, alive = alive_] {
            if (*alive) {
                finish();
            }
        });
    } catch (...) {
        qCWarning(lcShell) << "[Shell] releasing the sound players failed; closing";
        finish();
    }
}

void WindowCloseHandler::finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    waitTimer_->stop();
    if (!finishWork_) {
        destroyWindow();
        return;
    }
    finishWork_([this, alive = alive_] {
        if (*alive) {
            destroyWindow();
        }
    });
}

void WindowCloseHandler::destroyWindow() {
    window_.destroy();
}

} // namespace halvex::app
