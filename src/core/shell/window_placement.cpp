#include "shell/window_placement.h"

#include <algorithm>
#include <limits>

namespace halvex::shell {

namespace {

double overlap(double start, double length, double otherStart, double otherLength) {
    return std::max(0.0, std::min(start + length, otherStart + otherLength) - std::max(start, otherStart));
}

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

} // namespace

WindowRect placeOnScreens(WindowRect saved, std::span<const WindowRect> screens) {
    if (screens.empty() || std::any_of(screens.begin(), screens.end(),
                                       [&](const WindowRect& s) { return reachable(saved, s); })) {
        return saved;
    }
    const WindowRect* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (const auto& screen : screens) {
        if (const double d = distance(saved, screen); d < best) {
            best = d;
            nearest = &screen;
        }
    }
    WindowRect placed = saved;
    placed.width = std::min(saved.width, nearest->width);
    placed.height = std::min(saved.height, nearest->height);
    placed.x = std::clamp(saved.x, nearest->x, nearest->x + nearest->width - placed.width);
    placed.y = std::clamp(saved.y, nearest->y, nearest->y + nearest->height - placed.height);
    return placed;
}

} // namespace halvex::shell
