#pragma once

// Where the main window goes back to at start: a saved frame that no longer
// lies on any screen (a monitor that was unplugged, a smaller resolution)
// would open where the user cannot reach it.

#include <span>

namespace halvex::shell {

// Logical pixels, top-left corner and size.
struct WindowRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const WindowRect&) const = default;
};

// How much of the frame's top strip, where the title bar is, must lie on one
// screen for the frame to count as reachable.
inline constexpr double kReachableWidth = 100;
inline constexpr double kReachableHeight = 20;

// `saved` unchanged when a piece of its top strip of kReachableWidth by
// kReachableHeight (less for a smaller frame) lies on one of `screens` (their
// available areas); otherwise moved into the screen nearest to it, and shrunk
// to that screen where it is larger. No screens: `saved` unchanged.
WindowRect placeOnScreens(WindowRect saved, std::span<const WindowRect> screens);

} // namespace halvex::shell
