/*
 * Trims white space from UTF-8 text and counts its code points without copying: the view handed
 * back points into the caller's buffer. Both jobs walk the text through one decoder, which yields
 * either a well-formed sequence with its length or nothing. Trimming eats the front first, then
 * the back, one character per step, and stops at the first thing that is not white space,
 * undecodable bytes included.
 */
#include "cloud/text_rules.h"

#include <cstdint>
#include <optional>

namespace halvex::cloud {
namespace {

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

// The code point at the start of `text`, or nothing when the bytes there are
// not a well-formed UTF-8 sequence.
std::optional<Decoded> decodeAt(std::string_view text) {
    // Reads the first byte unchecked, so callers must pass a non-empty view; the loops below test
    // for that first.
    const auto b0 = static_cast<std::uint8_t>(text[0]);
    std::size_t length = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        return Decoded{b0, 1};
    }
    if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<std::uint8_t>(text[i]);
        if ((b & 0xC0) != 0x80) {
            return std::nullopt;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Indexed by sequence length: the smallest code point that needs that many bytes. C0 80
    // decodes to 0, below the 0x80 for two bytes, so the overlong form is refused, as are
    // surrogates and values past 0x10FFFF.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    return Decoded{cp, length};
}

bool isWhitespace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000 || c == 0xFEFF;
}

// Length of the white space character at the start of `text`, 0 when there is none.
std::size_t whitespaceAt(std::string_view text) {
    const auto d = decodeAt(text);
    return d && isWhitespace(d->codePoint) ? d->length : 0;
}

// Length of the white space character that ends `text`, 0 when there is none.
std::size_t whitespaceBefore(std::string_view text) {
    // Tails of 1 to 4 bytes are tried until one decodes to exactly its own length. For text ending
    // in E3 80 80 (U+3000), the tails 80 and 80 80 start with a continuation byte and fail; the
    // three-byte tail matches.
    for (std::size_t length = 1; length <= 4 && length <= text.size(); ++length) {
        const std::string_view tail = text.substr(text.size() - length);
        const auto d = decodeAt(tail);
        if (d && d->length == length) {
            return isWhitespace(d->codePoint) ? length : 0;
        }
    }
    return 0;
}

} // namespace

std::string_view trimWhitespace(std::string_view text) {
    while (!text.empty()) {
        const std::size_t n = whitespaceAt(text);
        if (n == 0) {
            break;
        }
        text.remove_prefix(n);
    }
    while (!text.empty()) {
        const std::size_t n = whitespaceBefore(text);
        if (n == 0) {
            break;
        }
        text.remove_suffix(n);
    }
    return text;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty()) {
        const auto d = decodeAt(text);
        // An undecodable byte is skipped alone and still counted, so each pass shortens the text
        // and the loop ends.
        text.remove_prefix(d ? d->length : 1);
        ++count;
    }
    return count;
}

} // namespace halvex::cloud
