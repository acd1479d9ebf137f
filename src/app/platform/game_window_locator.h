#pragma once

// The window system as the overlay's follower and its once-a-second monitor
// ask it (overlay::GameWindowLocator): the game's window by exact title or by
// a walk of the top-level windows, their rectangles, monitors and DPI, the
// windows' processes and the foreground window. On Windows the desktop calls
// answer. Elsewhere the games do not run, so no window is ever found and no
// foreground window is known: the follower keeps searching and never moves
// the overlay.

#include "overlay/game_window_locator.h"

#include <memory>

namespace halvex::platform {

std::unique_ptr<overlay::GameWindowLocator> systemGameWindowLocator();

} // namespace halvex::platform
