#include "catalog/name_folding.h"

#include <cstdint>
#include <optional>

namespace halvex::catalog {
namespace {

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

constexpr char32_t kInvalid = 0xFFFD;

// One UTF-8 sequence at the start of `text`; an invalid byte decodes as
// U+FFFD of length 1.
Decoded decodeOne(std::string_view text) {
    const auto b0 = static_cast<unsigned char>(text[0]);
    if (b0 < 0x80) {
        return {b0, 1};
    }
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return {kInvalid, 1};
    }
    if (text.size() < length) {
        return {kInvalid, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80) {
            return {kInvalid, 1};
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return {kInvalid, 1};
    }
    return {cp, length};
}

bool isUnicodeWhitespace(char32_t c) {
    switch (c) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

// Lower-casing restricted to the letters whose small form can survive the
// fold (a-z and the accented small letters folded below). Every other letter
// ends up a blank whether or not it is lowered first, so the full Unicode
// tables would change nothing.
char32_t toLowerForFold(char32_t c) {
    if (c >= 'A' && c <= 'Z') {
        return c + ('a' - 'A');
    }
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) { // Latin-1 capitals, not the multiplication sign
        return c + 0x20;
    }
    if (c == 0x212A) { // KELVIN SIGN
        return 'k';
    }
    if (c == 0x212B) { // ANGSTROM SIGN
        return 0xE5;
    }
    if (c == 0x0130) { // capital I with dot above lowers to i + combining dot
        return 'i';
    }
    return c;
}

std::optional<char> foldSmallLetter(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        return static_cast<char>(c);
    }
    switch (c) {
    case 0xE1: // á
    case 0xE0: // à
    case 0xE2: // â
    case 0xE4: // ä
    case 0xE3: // ã
    case 0xE5: // å
        return 'a';
    case 0xE9: // é
    case 0xE8: // è
    case 0xEA: // ê
    case 0xEB: // ë
        return 'e';
    case 0xED: // í
    case 0xEC: // ì
    case 0xEE: // î
    case 0xEF: // ï
        return 'i';
    case 0xF3: // ó
    case 0xF2: // ò
    case 0xF4: // ô
    case 0xF6: // ö
    case 0xF5: // õ
        return 'o';
    case 0xFA: // ú
    case 0xF9: // ù
    case 0xFB: // û
    case 0xFC: // ü
        return 'u';
    case 0xE7: // ç
        return 'c';
    case 0xF1: // ñ
        return 'n';
    default:
        return std::nullopt;
    }
}

} // namespace

std::string_view trimUnicodeWhitespace(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const auto d = decodeOne(text.substr(begin));
        if (!isUnicodeWhitespace(d.codePoint)) {
            break;
        }
        begin += d.length;
    }
    std::size_t end = begin;
    std::size_t pos = begin;
    while (pos < text.size()) {
        const auto d = decodeOne(text.substr(pos));
        pos += d.length;
        if (!isUnicodeWhitespace(d.codePoint)) {
            end = pos;
        }
    }
    return text.substr(begin, end - begin);
}

std::string foldName(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool pendingBlank = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto d = decodeOne(text.substr(pos));
        pos += d.length;
        if (const auto folded = foldSmallLetter(toLowerForFold(d.codePoint))) {
            if (pendingBlank && !out.empty()) {
                out.push_back(' ');
            }
            pendingBlank = false;
            out.push_back(*folded);
        } else {
            pendingBlank = true;
        }
    }
    return out;
}

} // namespace halvex::catalog
