#pragma once

#include <string>
#include <string_view>

namespace halvex::catalog {

// `text` (UTF-8) lower-cased for exact lookups in, and sorting of, Latin text.
// Lowering covers A-Z, the Latin-1 capitals (À..Þ) and the Kelvin sign. No
// other character lowers to a letter of ASCII or Latin-1, so for an equality
// test against such keys this gives the same answer as full Unicode
// lower-casing; other characters are copied unchanged.
std::string lowerCaseLatin(std::string_view text);

// `text` trimmed of Unicode white space and lower-cased, for tables whose keys
// are lower-case Latin text ("huracán gt3 evo2", "são paulo|grand prix").
std::string trimmedLowerKey(std::string_view text);

} // namespace halvex::catalog
