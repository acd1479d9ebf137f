#pragma once

// Folding of the names games report (cars, teams, tracks) into a key that
// ignores letter case, accents, punctuation and spacing, so that
// "Autódromo José Carlos Pace", "AUTODROMO JOSE CARLOS PACE" and
// "autodromo-jose  carlos pace" all meet at "autodromo jose carlos pace".

#include <string>
#include <string_view>

namespace halvex::catalog {

// `text` (UTF-8) without Unicode white space at either end (the no-break
// space included).
std::string_view trimUnicodeWhitespace(std::string_view text);

// The folded key of a UTF-8 name:
//  1. lower-cased (Unicode; capitals first, so a capital accented letter
//     folds like its small form: "ÍMOLA" folds like "imola"),
//  2. á à â ä ã å → a, é è ê ë → e, í ì î ï → i, ó ò ô ö õ → o,
//     ú ù û ü → u, ç → c, ñ → n,
//  3. every run of characters other than a-z, 0-9 becomes one blank,
//  4. trimmed.
// The result holds only a-z, 0-9 and single blanks. Invalid UTF-8 bytes count
// as characters other than a-z and 0-9.
std::string foldName(std::string_view text);

} // namespace halvex::catalog
