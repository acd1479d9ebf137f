#pragma once

// Text fields of F1 25 packets: fixed-size, zero-padded UTF-8 that any sender
// can fill with arbitrary bytes.

#include <string>
#include <string_view>

namespace halvex::telemetry {

// `bytes` as valid UTF-8: every malformed or overlong sequence, surrogate or
// code point above U+10FFFF becomes U+FFFD.
std::string decodeUtf8Lossy(std::string_view bytes);

// decodeUtf8Lossy with leading and trailing white space removed.
std::string trimmedUtf8(std::string_view bytes);

} // namespace halvex::telemetry
