#pragma once

// The Win32 calls through which the overlay window gets its styles. Windows
// only: elsewhere Qt's window flags give the overlay its frameless, topmost,
// click-through window, and there are no such styles to keep. Other windows
// and the foreground window are the game-window locator's
// (game_window_locator.h).

#ifdef _WIN32

#include "shell/overlay_window_style.h"

#include <cstdint>

namespace halvex::platform {

shell::WindowStyles readWindowStyles(std::uintptr_t window);
// Writes the overlay's styles (shell::overlayWindowStyles), extends the frame
// over the whole client area, puts the window topmost without moving or
// activating it and makes it opaque where drawn. Answers the styles read back.
shell::WindowStyles applyOverlayWindowStyles(std::uintptr_t window, bool editing);

} // namespace halvex::platform

#endif
