#pragma once

// Text rules the command-line readers share.

#include <string>
#include <string_view>

namespace halvex::shell {

// `text` without white space at either end: the ASCII blanks and controls
// (tab to carriage return, space) and the Unicode spaces a pasted argument can
// bring (no-break space, ideographic space, byte-order mark, ...). `text` is
// UTF-8; a malformed sequence counts as not white space.
std::string_view trimWhitespace(std::string_view text);

// `text` with the ASCII letters A to Z lowered; other bytes are kept.
std::string asciiLower(std::string_view text);

} // namespace halvex::shell
