#include "shell/byte_size_format.h"

#include <array>
#include <string_view>

namespace halvex::shell {

namespace {

constexpr std::array<std::string_view, 5> kUnits{"B", "kB", "MB", "GB", "TB"};

std::string grouped(std::int64_t value) {
    std::string digits = std::to_string(value);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    }
    return digits;
}

} // namespace

std::string readableFileSize(std::int64_t size) {
    if (size <= 0) {
        return "0";
    }
    // Integer thresholds: the unit is the largest power of 1000 not above the
    // size, so exact powers move up (1000 is "1 kB") and no rounding of a
    // logarithm can pick a unit the table does not have.
    std::size_t unit = 0;
    std::int64_t divisor = 1;
    while (unit + 1 < kUnits.size() && size / divisor >= 1000) {
        divisor *= 1000;
        ++unit;
    }
    // Tenths, rounded half up, without overflow for any 64-bit size.
    const std::int64_t whole = size / divisor;
    const std::int64_t rest = size % divisor;
    const std::int64_t tenths = whole * 10 + (rest * 10 + divisor / 2) / divisor;
    std::string text = grouped(tenths / 10);
    if (tenths % 10 != 0) {
        text += '.';
        text += static_cast<char>('0' + tenths % 10);
    }
    text += ' ';
    text += kUnits[unit];
    return text;
}

} // namespace halvex::shell
