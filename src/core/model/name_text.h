#pragma once

// Small rules for names made from user text (file names, sheet names): ASCII
// white space, trimming it, and cutting UTF-8 text to a number of characters
// without splitting one.

#include <cstddef>
#include <string>
#include <string_view>

namespace halvex::model {

constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

constexpr std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The first `count` characters of UTF-8 text.
inline std::string firstCharacters(std::string text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character starts at every byte that does not continue one.
        if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U && characters++ == count) {
            text.resize(i);
            break;
        }
    }
    return text;
}

} // namespace halvex::model
