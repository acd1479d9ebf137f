/*
 * Adjusts a saved window frame to the screens now present. placeOnScreens first asks whether the
 * user could still grab the window on some screen; if so, the frame keeps its position except on
 * an axis where it is too large. Otherwise it is moved onto the screen whose centre is nearest.
 * Frames and screens must share one coordinate system.
 */
#include "shell/window_placement.h"

#include <algorithm>
#include <limits>

namespace halvex::shell {

namespace {

// Length shared by two intervals: 100..900 and 0..500 share 400. Disjoint intervals would give a
// negative difference, hence the floor of 0.
double overlap(double start, double length, double otherStart, double otherLength) {
    return std::max(0.0, std::min(start + length, otherStart + otherLength) - std::max(start, otherStart));
}

// Looks at the frame's top strip, which must lie on this screen in its full height and for at
// least kReachableWidth, or the whole width of a narrower frame. The last test rejects a frame
// without height, for which 0 >= 0 would hold.
bool reachable(const WindowRect& frame, const WindowRect& screen) {
    const double strip = std::min(frame.height, kReachableHeight);
    return overlap(frame.x, frame.width, screen.x, screen.width) >= std::min(frame.width, kReachableWidth) &&
           overlap(frame.y, strip, screen.y, screen.height) >= strip && strip > 0;
}

// Squared distance between the centres.
double distance(const WindowRect& a, const WindowRect& b) {
    const double dx = (a.x + a.width / 2) - (b.x + b.width / 2);
    const double dy = (a.y + a.height / 2) - (b.y + b.height / 2);
    return dx * dx + dy * dy;
}

const WindowRect* nearestScreen(const WindowRect& frame, std::span<const WindowRect> screens) {
    const WindowRect* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (const auto& screen : screens) {
        // Strictly less, so the first of equally near screens wins; an empty list gives null.
        if (const double d = distance(frame, screen); d < best) {
            best = d;
            nearest = &screen;
        }
    }
    return nearest;
}

// The frame's start on one axis, so that as much of it as fits lies on the screen.
double keepOn(double start, double length, double screenStart, double screenLength) {
    // On a screen 0..1920, a length of 800 at 1500 moves to 1120. For a length of 2000 the upper
    // bound would fall below the lower one, which std::clamp forbids, so max raises it and the
    // frame starts at the screen's edge.
    return std::clamp(start, screenStart, std::max(screenStart, screenStart + screenLength - length));
}

} // namespace

// Largest shared area wins, the first on a tie. A frame that merely touches a screen shares no
// area, and with no overlap at all the nearest centre decides.
const WindowRect* screenOf(const WindowRect& frame, std::span<const WindowRect> screens) {
    const WindowRect* largest = nullptr;
    double largestArea = 0;
    for (const auto& screen : screens) {
        const double area = overlap(frame.x, frame.width, screen.x, screen.width) *
                            overlap(frame.y, frame.height, screen.y, screen.height);
        if (area > largestArea) {
            largestArea = area;
            largest = &screen;
        }
    }
    return largest != nullptr ? largest : nearestScreen(frame, screens);
}

WindowRect fitOnScreen(WindowRect frame, const WindowRect& screen, WindowSize minimum) {
    if (frame.width > screen.width) {
        // The minimum outranks the screen: a 600 wide screen with a minimum of 800 gives 800,
        // starting at the screen's left edge.
        frame.width = std::max(screen.width, minimum.width);
        frame.x = keepOn(frame.x, frame.width, screen.x, screen.width);
    }
    if (frame.height > screen.height) {
        frame.height = std::max(screen.height, minimum.height);
        frame.y = keepOn(frame.y, frame.height, screen.y, screen.height);
    }
    return frame;
}

WindowRect placeOnScreens(WindowRect saved, std::span<const WindowRect> screens, WindowSize minimum) {
    if (screens.empty()) {
        return saved;
    }
    if (std::any_of(screens.begin(), screens.end(),
                    [&](const WindowRect& s) { return reachable(saved, s); })) {
        // The screen with the largest overlap is used, which need not be the one that passed the
        // reachability test.
        return fitOnScreen(saved, *screenOf(saved, screens), minimum);
    }
    const WindowRect& nearest = *nearestScreen(saved, screens);
    WindowRect placed = fitOnScreen(saved, nearest, minimum);
    // fitOnScreen moves only an axis that it had to shrink, so a frame that fits but lies off the
    // screen is brought in here.
    placed.x = keepOn(placed.x, placed.width, nearest.x, nearest.width);
    placed.y = keepOn(placed.y, placed.height, nearest.y, nearest.height);
    return placed;
}

} // namespace halvex::shell
