/*
 * Converts between the fixed-size text fields of a packet and UTF-8. Reading turns a byte into the
 * code point of the same number; writing keeps the low byte of a UTF-16 code unit. Characters up
 * to U+00FF therefore survive both ways, while higher ones are reduced on writing.
 */
#include "telemetry/lmu/lmu_text.h"

#include "catalog/name_folding.h"
#include "telemetry/f1/f1_text.h"

#include <algorithm>

namespace halvex::telemetry::lmu {

namespace {

// For example, 0xE9 becomes the two bytes C3 A9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The code point of the well-formed UTF-8 sequence at `i`, advancing `i`.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // The shift leaves the lead byte's payload bits: masks 0x1F, 0x0F and 0x07 for lengths 2, 3
    // and 4.
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return c;
}

} // namespace

std::string readFixedText(const ByteReader& bytes, std::size_t offset, std::size_t maxLength) {
    const std::string_view raw = bytes.cString(offset, maxLength);
    std::string utf8;
    // Bytes from 0x80 up take two bytes in UTF-8, so twice the size is enough.
    utf8.reserve(raw.size() * 2);
    for (const char c : raw) {
        // Without the cast, a signed char from 0x80 up would turn into a huge code point.
        appendUtf8(utf8, static_cast<unsigned char>(c));
    }
    return std::string(catalog::trimUnicodeWhitespace(utf8));
}

void writeFixedText(std::span<std::uint8_t> field, std::string_view utf8) {
    // Clearing first pads a short text with zeros; one that fills the field gets no terminator.
    std::fill(field.begin(), field.end(), std::uint8_t{0});
    // nextCodePoint does not check bounds, so the text must be made well-formed before the loop.
    const std::string valid = decodeUtf8Lossy(utf8);
    std::size_t unit = 0;
    std::size_t i = 0;
    const auto put = [&](char32_t codeUnit) {
        if (unit < field.size()) {
            field[unit++] = static_cast<std::uint8_t>(codeUnit & 0xFF);
        }
    };
    while (i < valid.size() && unit < field.size()) {
        const char32_t c = nextCodePoint(valid, i);
        if (c >= 0x10000) {
            // A surrogate pair: two code units.
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            put(c);
        }
    }
}

} // namespace halvex::telemetry::lmu
