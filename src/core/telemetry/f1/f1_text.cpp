/*
 * Turns raw text bytes into valid UTF-8 in one forward pass. At each position a helper measures
 * the well-formed sequence: a length above 0 is copied unchanged, while 0 puts in one replacement
 * character and skips ahead. Trimming runs on the decoded text, so it searches valid UTF-8 only.
 */
#include "telemetry/f1/f1_text.h"

#include <cstdint>

namespace halvex::telemetry {

namespace {

// U+FFFD in UTF-8. It takes three bytes, so output can outgrow the input's size.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the well-formed sequence at `i`, or 0 (RFC 3629 table 3-7).
std::size_t sequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    const std::size_t left = s.size() - i;
    if (lead < 0x80) {
        return 1;
    }
    // C0 and C1 are left out because they could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        // The length test comes first, so a sequence cut off by the end is never read past it.
        return left >= 2 && isContinuation(byte(i + 1)) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !isContinuation(byte(i + 1)) || !isContinuation(byte(i + 2))) {
            return 0;
        }
        const unsigned char second = byte(i + 1);
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F)) {
            return 0; // overlong, or a surrogate
        }
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !isContinuation(byte(i + 1)) || !isContinuation(byte(i + 2)) ||
            !isContinuation(byte(i + 3))) {
            return 0;
        }
        const unsigned char second = byte(i + 1);
        if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
            return 0; // overlong, or above U+10FFFF
        }
        return 4;
    }
    return 0;
}

// Zero bytes are not in this set, so trimming keeps them.
constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";

} // namespace

std::string decodeUtf8Lossy(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t n = sequenceLength(bytes, i);
        if (n == 0) {
            out += kReplacement;
            // For E2 82 41 this gives one U+FFFD, skips 82 and then copies "A".
            ++i;
            // A broken sequence counts once, with its stray continuation bytes.
            while (i < bytes.size() && isContinuation(static_cast<unsigned char>(bytes[i]))) {
                ++i;
            }
            continue;
        }
        out.append(bytes.substr(i, n));
        i += n;
    }
    return out;
}

std::string trimmedUtf8(std::string_view bytes) {
    std::string text = decodeUtf8Lossy(bytes);
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

} // namespace halvex::telemetry
