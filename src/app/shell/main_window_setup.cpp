/*
 * Gives the window its default frame at once and leaves the rest to a one-shot timer, so run()
 * returns before the window is shown. The saved state is restored before show(), over the default
 * frame.
 */
#include "app/shell/main_window_setup.h"

#include "app/logging.h"

#include <stdexcept>

namespace halvex::app {

MainWindowSetup::MainWindowSetup(Steps steps)
    : steps_(std::move(steps)) {
    if (steps_.window == nullptr || steps_.state == nullptr || !steps_.clock) {
        throw std::invalid_argument("MainWindowSetup needs a window, its state store and a clock");
    }
    // The clock is checked first because the timer comes from it.
    delay_ = steps_.clock->createTimer();
}

MainWindowSetup::~MainWindowSetup() = default;

void MainWindowSetup::run() {
    ManagedWindow& window = *steps_.window;
    window.setMinimumSize(kMinimumWidth, kMinimumHeight);
    window.resize(kMinimumWidth, kMinimumHeight);
    window.centre();
    window.setTitle(QStringLiteral("Halvex"));
    delay_->start(kRestoreDelay, [this] { finish(); });
}

void MainWindowSetup::finish() {
    steps_.state->restoreWindowState();
    // Catching everything here keeps a failed interception from skipping show(), which would leave
    // the program without a visible window.
    try {
        if (steps_.interceptClose) {
            steps_.interceptClose();
        }
    } catch (const std::exception& error) {
        qCWarning(lcShell) << "[Shell] close interception could not be set up:" << error.what();
    } catch (...) {
        qCWarning(lcShell) << "[Shell] close interception could not be set up";
    }
    steps_.window->show();
    // Set before the callback, so done() is already true inside `shown`.
    done_ = true;
    if (steps_.shown) {
        steps_.shown();
    }
}

} // namespace halvex::app
