#pragma once

// Text helpers the account rules share. Texts are UTF-8; a byte sequence that
// is not valid UTF-8 counts one character per byte and is never whitespace.

#include <cstddef>
#include <string>
#include <string_view>

namespace halvex::cloud {

// Removes leading and trailing white space: ASCII and the Unicode spaces
// (U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F,
// U+3000, U+FEFF), as a text field's trim does.
std::string_view trimWhitespace(std::string_view text);

// Characters (code points) of the text.
std::size_t characterCount(std::string_view text);

} // namespace halvex::cloud
