#pragma once

// A number with a fixed count of decimals for log lines and files that other
// tools read: always a "." as the decimal point, whatever the user's locale
// (printf and streams follow it).

#include <charconv>
#include <iterator>
#include <string>
#include <system_error>

namespace halvex::model {

// fixedDecimals(1706.666, 1) gives "1706.7"; "nan" when it cannot be written.
inline std::string fixedDecimals(double value, int decimals) {
    char text[400];
    const auto end =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, decimals);
    return end.ec == std::errc{} ? std::string(text, end.ptr) : std::string("nan");
}

} // namespace halvex::model
