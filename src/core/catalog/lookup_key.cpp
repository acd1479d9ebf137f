/*
 * Lower-cases UTF-8 text in one pass over its bytes, without decoding it, and builds trimmed
 * lookup keys on top of that.
 */
#include "catalog/lookup_key.h"

#include "catalog/name_folding.h"

namespace halvex::catalog {

std::string lowerCaseLatin(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0U;
        if (b >= 'A' && b <= 'Z') {
            out.push_back(static_cast<char>(b + ('a' - 'A')));
        } else if (b == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {
            // U+00C0..U+00DE except U+00D7 (×): the small letter is 0x20 above.
            out.push_back(static_cast<char>(b));
            // Adding 0x20 keeps the second byte within 0xA0 to 0xBE, still a valid continuation
            // byte, so the lead byte stays as it is: Á (C3 81) becomes á (C3 A1).
            out.push_back(static_cast<char>(next + 0x20));
            ++i;
        } else if (b == 0xE2 && text.substr(i, 3) == "\xE2\x84\xAA") { // KELVIN SIGN
            out.push_back('k');
            i += 2;
        } else {
            out.push_back(static_cast<char>(b));
        }
    }
    return out;
}

// Trimming yields a view into `text`; the returned key is a separate string.
std::string trimmedLowerKey(std::string_view text) {
    return lowerCaseLatin(trimUnicodeWhitespace(text));
}

} // namespace halvex::catalog
