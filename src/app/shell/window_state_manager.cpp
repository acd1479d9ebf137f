/*
 * Moves the window's frame and maximised flag between the window and the preferences. Each public
 * operation runs its body through guarded, so a failure is logged and reported instead of reaching
 * the caller. The saves read the live window at the time of the call, which makes their order
 * against maximise and restore matter.
 */
#include "app/shell/window_state_manager.h"

#include "app/logging.h"
#include "app/shell/main_window_setup.h"

#include <stdexcept>

namespace halvex::app {

namespace {

// A map without the key, as before the first save, gives the fallback.
double member(const model::SharedPreferences::DoubleMap& map, const char* key, double fallback) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

} // namespace

WindowStateManager::WindowStateManager(model::SharedPreferences& preferences, ManagedWindow& window,
                                       std::shared_ptr<model::CrashReporter> reporter)
    : preferences_(preferences)
    , window_(window)
    , reporter_(std::move(reporter)) {
    // guarded uses reporter_ in its catch block without a check, so null is refused here.
    if (!reporter_) {
        throw std::invalid_argument("WindowStateManager needs a crash reporter");
    }
}

// Steps done before a throw stay done: if setWindowPosition throws, setWindowSize has already run
// and only the rest is skipped.
template <typename Action>
void WindowStateManager::guarded(const char* what, Action&& action) {
    try {
        action();
    } catch (...) {
        qCWarning(lcShell) << "[WindowState]" << what << "failed";
        reporter_->captureException(std::current_exception(),
                                    model::CrashContext{"windowState", {{"operation", what}}});
    }
}

void WindowStateManager::restoreWindowState() {
    guarded("restoreWindowState", [this] {
        if (preferences_.windowMaximized()) {
            window_.maximize();
            return;
        }
        const auto size = preferences_.windowSize();
        const auto position = preferences_.windowPosition();
        const double width = member(size, "width", 1024);
        const double height = member(size, "height", 768);
        const double x = member(position, "x", -1);
        const double y = member(position, "y", -1);
        const shell::WindowSize minimum{MainWindowSetup::kMinimumWidth, MainWindowSetup::kMinimumHeight};
        const auto screens = window_.screens();
        // A missing coordinate reads as -1 and leads to centring, and so does a saved one below 0,
        // such as x = -200 on a screen left of the main one.
        if (x >= 0 && y >= 0) {
            const shell::WindowRect placed = shell::placeOnScreens({x, y, width, height}, screens, minimum);
            window_.resize(placed.width, placed.height);
            window_.move(placed.x, placed.y);
        } else {
            // Centred on the screen the start-up centred it on, no larger than that.
            const shell::WindowRect* screen = shell::screenOf(window_.frame(), screens);
            const shell::WindowRect fitted = screen != nullptr
                                                 ? shell::fitOnScreen({0, 0, width, height}, *screen, minimum)
                                                 : shell::WindowRect{0, 0, width, height};
            // Size first, since the centred position depends on it.
            window_.resize(fitted.width, fitted.height);
            window_.centre();
        }
        window_.restore();
    });
}

void WindowStateManager::storeSizeAndPosition() {
    const shell::WindowRect frame = window_.frame();
    preferences_.setWindowSize({{"width", frame.width}, {"height", frame.height}});
    preferences_.setWindowPosition({{"x", frame.x}, {"y", frame.y}});
}

void WindowStateManager::saveCurrentWindowState() {
    guarded("saveCurrentWindowState", [this] {
        const bool maximized = window_.isMaximized();
        preferences_.setWindowMaximized(maximized);
        // A maximised window leaves the stored size and position alone, so they keep describing
        // its last saved normal frame.
        if (!maximized) {
            storeSizeAndPosition();
        }
    });
}

void WindowStateManager::saveCurrentSizeAndPosition() {
    guarded("saveCurrentSizeAndPosition", [this] {
        if (!window_.isMaximized()) {
            storeSizeAndPosition();
        }
    });
}

void WindowStateManager::onWindowMaximize() {
    guarded("onWindowMaximize", [this] { preferences_.setWindowMaximized(true); });
}

void WindowStateManager::onWindowRestore() {
    guarded("onWindowRestore", [this] {
        // No isMaximized test here: the frame is stored even if the window still reports itself
        // maximised.
        preferences_.setWindowMaximized(false);
        storeSizeAndPosition();
    });
}

} // namespace halvex::app
