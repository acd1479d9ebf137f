#pragma once

// The Win32 calls through which the overlay window gets its styles and the
// monitor reads the foreground window. Windows only: elsewhere Qt's window
// flags give the overlay its frameless, topmost, click-through window, and
// there are no such styles to keep.

#ifdef _WIN32

#include "shell/overlay_window_style.h"

#include <cstdint>
#include <optional>

namespace halvex::platform {

shell::WindowStyles readWindowStyles(std::uintptr_t window);
// Writes the overlay's styles (shell::overlayWindowStyles), extends the frame
// over the whole client area, puts the window topmost without moving or
// activating it and makes it opaque where drawn. Answers the styles read back.
shell::WindowStyles applyOverlayWindowStyles(std::uintptr_t window, bool editing);
std::optional<std::uint32_t> windowProcessId(std::uintptr_t window);
std::optional<std::uint32_t> foregroundProcessId();

} // namespace halvex::platform

#endif
