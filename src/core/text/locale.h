#pragma once

// A display locale: a language code and an optional country code.

#include <optional>
#include <string>
#include <string_view>

namespace halvex::text {

struct Locale {
    std::string language;               // "de"
    std::optional<std::string> country; // "DE"; none for a bare language

    friend bool operator==(const Locale&, const Locale&) = default;
};

// The locale with its deprecated ISO subtags replaced by their preferred
// values ("iw" becomes "he", country "DD" becomes "DE"). The language is
// lower-cased, the country upper-cased.
Locale normalized(const Locale& locale);

// The name a table for exactly this locale is registered under: language, an
// underscore and the country, an absent country written "null" ("de_DE",
// "en_null").
std::string fullName(const Locale& locale);

// A locale as the operating system writes it ("pt_BR.UTF-8", "en-US",
// "de"); the script, encoding and modifier parts are dropped. Nothing for an
// empty text, "C" or "POSIX".
std::optional<Locale> parseLocale(std::string_view name);

} // namespace halvex::text
