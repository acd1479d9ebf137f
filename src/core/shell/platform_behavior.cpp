/*
 * Chooses desktop row actions from the platform's mode flags, with ChromeOS-like behaviour
 * counting as desktop even when the mobile UI is on.
 */
#include "shell/platform_behavior.h"

namespace halvex::shell {

bool useDesktopLapActions(const AppPlatform& platform) {
    return platform.isDesktopLike() || platform.chromeOsLike();
}

bool useDesktopSessionContextMenu(const AppPlatform& platform, bool withLap, bool withSelectionCallback) {
    if ((platform.useMobileUi() && !platform.chromeOsLike()) || withSelectionCallback) {
        return false;
    }
    return !withLap;
}

} // namespace halvex::shell
