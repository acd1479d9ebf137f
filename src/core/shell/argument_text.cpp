/*
 * Trims Unicode white space from both ends of UTF-8 text and lowers ASCII letters. Trimming moves
 * by whole code points: at the front it decodes forward, and at the back it first finds where the
 * last code point starts and then decodes it. Bytes that do not decode stop the walk and stay in
 * the result.
 */
#include "shell/argument_text.h"

#include <cstddef>
#include <optional>

namespace halvex::shell {

namespace {

bool isWhitespace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000 || c == 0xFEFF;
}

struct Decoded {
    char32_t code;
    std::size_t length;
};

// The code point whose encoding starts at `at`.
std::optional<Decoded> decodeAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        return Decoded{lead, 1};
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the text is refused here, before the loop below could read
    // past it.
    if (at + length > text.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        // Each continuation byte adds six bits: C2 A0 starts as 0x02 and becomes (0x02 << 6) |
        // 0x20 = 0xA0, the no-break space.
        code = (code << 6) | (next & 0x3F);
    }
    return Decoded{code, length};
}

// The start of the code point that ends just before `end`: the last byte
// that is not a continuation byte, at most four bytes back.
std::size_t startBefore(std::string_view text, std::size_t end) {
    // Needs `end` above 0, or the subtraction wraps round; the trimming loop calls it only while
    // `end` is above `begin`.
    std::size_t at = end - 1;
    while (at > 0 && end - at < 4 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
        --at;
    }
    return at;
}

} // namespace

std::string_view trimWhitespace(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const auto decoded = decodeAt(text, begin);
        if (!decoded || !isWhitespace(decoded->code)) {
            break;
        }
        begin += decoded->length;
    }
    std::size_t end = text.size();
    while (end > begin) {
        const std::size_t start = startBefore(text, end);
        // Stray continuation bytes can lead the search back into white space already trimmed from
        // the front; such a start counts as malformed.
        const auto decoded = start >= begin ? decodeAt(text, start) : std::nullopt;
        // The decoded length must reach `end` exactly: in 20 80 the space decodes as one byte, the
        // stray 80 is left over, and trimming stops.
        if (!decoded || start + decoded->length != end || !isWhitespace(decoded->code)) {
            break;
        }
        end = start;
    }
    return text.substr(begin, end - begin);
}

std::string asciiLower(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lowered;
}

} // namespace halvex::shell
