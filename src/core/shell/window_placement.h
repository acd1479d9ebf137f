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

struct WindowSize {
    double width = 0;
    double height = 0;
};

// The screen a frame opens on: the one that holds the largest part of it,
// else the one nearest to it; none without screens.
const WindowRect* screenOf(const WindowRect& frame, std::span<const WindowRect> screens);

// `frame` reduced to `screen` on each axis where it is larger, never below
// `minimum`; a reduced axis is moved so that the frame starts on the screen.
WindowRect fitOnScreen(WindowRect frame, const WindowRect& screen, WindowSize minimum);

// `saved` where it is when a piece of its top strip of kReachableWidth by
// kReachableHeight (less for a smaller frame) lies on one of `screens` (their
// available areas); otherwise moved into the screen nearest to it. Either way
// reduced to fit the screen it opens on (fitOnScreen). No screens: `saved`
// unchanged.
WindowRect placeOnScreens(WindowRect saved, std::span<const WindowRect> screens, WindowSize minimum = {});

} // namespace halvex::shell
