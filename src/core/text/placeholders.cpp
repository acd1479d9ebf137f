/*
 * Finds "@name" placeholders and either fills or lists them. Both functions measure names with
 * nameLength, so they agree on where a placeholder ends.
 */
#include "text/placeholders.h"

namespace halvex::text {
namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isNameChar(char c) {
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

// Length of the placeholder name that starts at `at` (just after an "@"); 0
// when no name starts there.
std::size_t nameLength(std::string_view text, std::size_t at) {
    if (at >= text.size() || !isAsciiLetter(text[at])) {
        return 0;
    }
    std::size_t end = at + 1;
    while (end < text.size() && isNameChar(text[end])) {
        ++end;
    }
    return end - at;
}

} // namespace

std::string fillPlaceholders(std::string_view text, std::span<const TextParam> params) {
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t done = 0;
    for (std::size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@', at + 1)) {
        const std::size_t length = nameLength(text, at + 1);
        if (length == 0) {
            // The search resumes one character on, so in "@@lap" the second "@" still starts a
            // placeholder.
            continue;
        }
        const auto name = text.substr(at + 1, length);
        for (const auto& param : params) {
            if (param.name == name) {
                // Literal text is copied only on a match. In "Lap @lap of @x" with lap = 3, "Lap "
                // and "3" are added and done becomes 8; "@x" has no parameter, so the final append
                // copies " of @x" unchanged.
                out.append(text.substr(done, at - done));
                out.append(param.value);
                done = at + 1 + length;
                break;
            }
        }
        at += length;
    }
    out.append(text.substr(done));
    return out;
}

std::vector<std::string_view> placeholderNames(std::string_view text) {
    std::vector<std::string_view> names;
    for (std::size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@', at + 1)) {
        if (const std::size_t length = nameLength(text, at + 1); length > 0) {
            // The views point into the caller's text, which must outlive the returned list.
            names.push_back(text.substr(at + 1, length));
            at += length;
        }
    }
    return names;
}

} // namespace halvex::text
