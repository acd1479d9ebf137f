#pragma once

// The device's language, the default of the "displayLanguage" setting.

#include <string>
#include <string_view>
#include <vector>

namespace halvex::model {

// The operating system's preferred locales, most preferred first, as the
// system writes them ("he_IL.UTF-8", "en-US"). On POSIX systems taken from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG; "C" and "POSIX" are skipped.
std::vector<std::string> systemLocales();

// The language subtag of a locale, lower-cased, with a deprecated two-letter
// subtag replaced by its preferred value from the IANA Language Subtag
// Registry ("iw" becomes "he", "in" "id", "ji" "yi", "jw" "jv", "mo" "ro").
std::string languageSubtag(std::string_view locale);

// The language of the first locale; "en" when there is none.
std::string deviceLanguage(const std::vector<std::string>& locales);

} // namespace halvex::model
