#pragma once

// The small live views' rules as pure functions: the pulsing status dot,
// the waiting view's help page, and the sliding app bar's offset.

#include "model/enums.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace halvex::app {

inline constexpr std::uint32_t kLiveGreen = 0xFF00FF15; // data arriving
inline constexpr std::uint32_t kLiveRed = 0xFFF9172B;   // no data; brake
inline constexpr std::uint32_t kThrottleBlue = 0xFF0074D4;
inline constexpr std::uint32_t kHelpAccent = 0xFFFF4500;
inline constexpr std::uint32_t kLightThemeDark = 0xFF2E2A2A;

// One disc of the status dot: a diameter (logical pixels) and the alpha of
// the caller's colour (0..1).
struct StatusDisc {
    double diameter = 0.0;
    double alpha = 0.0;
};

// The three discs, bottom to top, at time t (0..1) of the 1.5 s period: a
// core of 10 × size at 80 %, then 15 × size and 20 × size at 1 - t, which
// flash opaque over the core at the start of each period and fade out.
std::array<StatusDisc, 3> liveStatusDiscs(double size, double t);
inline constexpr int kLiveStatusPeriodMs = 1500;

// The help page the waiting view opens, as a path under the product's web
// site: F1 25 and Project Motor Racing have their own, every other game the
// general one.
std::string_view waitingForDataHelpPath(model::GameId game);

// The sliding app bar's vertical offset as a fraction of its own height at
// the controller's value v (0 shown, 1 hidden), along the standard ease, the
// cubic Bézier (0.4, 0.0, 0.2, 1.0): 0 at v = 0, -1 at v = 1.
double slidingAppBarOffset(double value);

} // namespace halvex::app
