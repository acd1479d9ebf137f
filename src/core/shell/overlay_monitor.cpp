/*
 * Keeps two things between ticks: the game's process id, and the last always-on-top value applied,
 * which spares the window system repeated calls. Styles are checked first in a tick, so a repair
 * that clears the second value is followed by a fresh decision in the same tick if the game checks
 * pass.
 */
#include "shell/overlay_monitor.h"

namespace halvex::shell {

// May find nothing when the game is not running yet; tick then looks the process up itself.
void OverlayMonitor::start() {
    gameProcess_ = lookUpGameProcess();
}

std::optional<std::uint32_t> OverlayMonitor::lookUpGameProcess() {
    const std::uintptr_t game = ports_.findGameWindow();
    return game == 0 ? std::nullopt : ports_.processOfWindow(game);
}

void OverlayMonitor::verifyStyles() {
    const std::uintptr_t window = ports_.overlayWindow();
    if (window == 0) {
        return;
    }
    const std::uint32_t before = ports_.readExStyle(window);
    if (!overlayStylesNeedRepair(before)) {
        return;
    }
    const std::uint32_t after = ports_.applyNormalOverlayStyles(window);
    ports_.log(overlayStyleRepairLine(window, before, after));
    // The repair made the window topmost whatever was decided before.
    lastAlwaysOnTop_.reset();
}

void OverlayMonitor::tick() {
    verifyStyles();
    const std::uintptr_t game = ports_.findGameWindow();
    if (game == 0) {
        // A restarted game may have another process id, so the old one must not be compared with
        // the foreground window.
        gameProcess_.reset();
        return;
    }
    if (!ports_.followerShowsOverlay()) {
        return;
    }
    if (!gameProcess_) {
        gameProcess_ = ports_.processOfWindow(game);
        if (!gameProcess_) {
            return;
        }
    }
    const std::optional<std::uint32_t> foreground = ports_.foregroundProcess();
    if (!foreground) {
        return;
    }
    const bool onTop = *foreground == *gameProcess_;
    // An empty optional differs from both true and false, so the first decision after the start or
    // a repair is applied in either case.
    if (lastAlwaysOnTop_ != onTop) {
        lastAlwaysOnTop_ = onTop;
        ports_.setAlwaysOnTop(onTop);
    }
}

} // namespace halvex::shell
