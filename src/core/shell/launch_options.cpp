#include "shell/launch_options.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace halvex::shell {

namespace {

bool hasSwitch(std::span<const std::string> arguments, std::string_view name) {
    return std::ranges::any_of(arguments, [name](const std::string& argument) { return argument == name; });
}

// Decimal digits only: a sign, blanks or a hexadecimal prefix are refused, and
// so is a number that no 32-bit process id can hold.
std::optional<std::uint32_t> parseProcessId(std::string_view text) {
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

LaunchOptions parseLaunchOptions(std::span<const std::string> arguments) {
    LaunchOptions options;
    options.editing = hasSwitch(arguments, kOverlayEditingSwitch);
    options.overlay = options.editing || hasSwitch(arguments, kOverlaySwitch);
    const auto pidSwitch = std::ranges::find(arguments, kParentPidSwitch);
    if (pidSwitch != arguments.end() && std::next(pidSwitch) != arguments.end()) {
        options.parentPid = parseProcessId(*std::next(pidSwitch));
    }
    return options;
}

} // namespace halvex::shell
