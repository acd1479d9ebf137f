#pragma once

// Two decisions of the session library that depend on the user-interface mode.

#include "shell/app_platform.h"

namespace halvex::shell {

// Lap rows offer the desktop lap actions. True with the flags as `init` sets them.
bool useDesktopLapActions(const AppPlatform& platform);

// A session row offers the desktop context menu: never in a picker of sessions
// (`withSelectionCallback`), nor in the list opened from a lap to pick a lap to
// compare it with (`withLap`), nor when the phone-style mode is on without the
// ChromeOS-like behaviour.
bool useDesktopSessionContextMenu(const AppPlatform& platform, bool withLap, bool withSelectionCallback);

} // namespace halvex::shell
