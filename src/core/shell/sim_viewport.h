#pragma once

// The developer switch that lays out the overlay for a screen size other than
// the real one: "--overlay-sim-viewport=7680x2160", or "--overlay-sim-viewport"
// with "7680x2160" as the next argument.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace halvex::shell {

inline constexpr std::string_view kSimViewportSwitch = "--overlay-sim-viewport";

// Logical pixels.
struct SimViewport {
    double width = 0;
    double height = 0;

    bool operator==(const SimViewport&) const = default;
};

struct SimViewportChoice {
    // None: the overlay uses the real screen.
    std::optional<SimViewport> viewport;
    // The debug line to print, "[Overlay Dev] ..."; empty when there is none
    // (no switch, an empty value, or a width or height of 0).
    std::string message;
};

// The first argument that starts with "--overlay-sim-viewport=" gives the
// value, even an empty one; only without it does the split form count. The
// value is trimmed and must be WIDTHxHEIGHT in decimal digits (an upper-case X
// is accepted).
SimViewportChoice parseOverlaySimViewport(std::span<const std::string> arguments);

} // namespace halvex::shell
