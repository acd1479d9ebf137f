#pragma once

// What the command line decides at start-up: the process mode and the parent
// the overlay process watches. The runner hands over the arguments without
// the program name.
//
// A switch counts only when an argument equals it exactly (case matters);
// unknown arguments are ignored. The main window starts the overlay with
// "--overlay" (and "--overlay-editing"), "--parent-pid" and its own process
// id as the next argument.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace halvex::shell {

inline constexpr std::string_view kOverlaySwitch = "--overlay";
inline constexpr std::string_view kOverlayEditingSwitch = "--overlay-editing";
inline constexpr std::string_view kParentPidSwitch = "--parent-pid";

struct LaunchOptions {
    // The overlay process; the main window otherwise.
    bool overlay = false;
    // The overlay in editing mode ("--overlay-editing" also without "--overlay").
    bool editing = false;
    // The process whose end ends the overlay; none when "--parent-pid" is
    // missing, is the last argument, or is not followed by a decimal number
    // that fits a process id.
    std::optional<std::uint32_t> parentPid;

    bool operator==(const LaunchOptions&) const = default;
};

LaunchOptions parseLaunchOptions(std::span<const std::string> arguments);

} // namespace halvex::shell
