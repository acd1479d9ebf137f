/*
 * Finds the viewport switch among the arguments and turns its value into a size plus a debug line.
 * switchValue picks the text, then the parser splits it at the first x, checks both halves for
 * digits and converts them. A malformed value yields a message without a viewport; an absent,
 * empty or zero value yields neither.
 */
#include "shell/sim_viewport.h"

#include "shell/argument_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace halvex::shell {

namespace {

std::optional<std::string_view> switchValue(std::span<const std::string> arguments) {
    const std::string prefix = std::string(kSimViewportSwitch) + "=";
    // The joined form is searched for in the whole list first, so it wins even when the split form
    // stands before it.
    for (const std::string& argument : arguments) {
        if (argument.starts_with(prefix)) {
            return trimWhitespace(std::string_view(argument).substr(prefix.size()));
        }
    }
    const auto split = std::ranges::find(arguments, kSimViewportSwitch);
    // A switch that is the last argument has no value and counts as absent.
    if (split != arguments.end() && std::next(split) != arguments.end()) {
        return trimWhitespace(*std::next(split));
    }
    return std::nullopt;
}

// Stricter than from_chars, which would also take "-5", "1.5" or "1e3".
bool allDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Digits read as a real number; none when the number is too large for a
// double (hundreds of digits), which no screen size is.
std::optional<double> readSize(std::string_view digits) {
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string wholeNumber(double value) {
    // Large enough for the longest double in fixed notation, which has 309 digits before the
    // point.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, std::trunc(value), std::chars_format::fixed, 0);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::string invalidFormat(std::string_view value) {
    return "[Overlay Dev] Invalid --overlay-sim-viewport format: " + std::string(value) +
           ". Use WIDTHxHEIGHT (e.g. 7680x2160).";
}

} // namespace

SimViewportChoice parseOverlaySimViewport(std::span<const std::string> arguments) {
    const auto value = switchValue(arguments);
    if (!value || value->empty()) {
        return {};
    }
    const auto cross = value->find_first_of("xX");
    // Splitting at the first x is enough: "100x200x300" leaves "200x300" as the height, which
    // fails the digit check, and "x2160" fails on its empty width.
    if (cross == std::string_view::npos || !allDigits(value->substr(0, cross)) ||
        !allDigits(value->substr(cross + 1))) {
        return {std::nullopt, invalidFormat(*value)};
    }
    const auto width = readSize(value->substr(0, cross));
    const auto height = readSize(value->substr(cross + 1));
    if (!width || !height) {
        return {std::nullopt, invalidFormat(*value)};
    }
    // A zero such as "0x2160" is well formed, so it quietly selects the real screen instead of
    // reporting a bad format.
    if (*width == 0 || *height == 0) {
        return {};
    }
    return {SimViewport{*width, *height},
            "[Overlay Dev] Simulated viewport enabled: " + wholeNumber(*width) + "x" + wholeNumber(*height)};
}

} // namespace halvex::shell
