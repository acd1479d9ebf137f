/*
 * Parses locale names from the operating system and brings them to one spelling. parseLocale cuts
 * the name into subtags and ends in normalized, so parsed locales and hand-built ones passed
 * through it compare equal.
 */
#include "text/locale.h"

#include "model/device_language.h"

#include <array>
#include <utility>

namespace halvex::text {
namespace {

// Deprecated two-letter region codes with a single successor.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kDeprecatedCountries{{
    {"BU", "MM"},
    {"DD", "DE"},
    {"FX", "FR"},
    {"TP", "TL"},
    {"YD", "YE"},
    {"ZR", "CD"},
}};

// Changes ASCII letters only, so the result does not depend on the process's C locale.
std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

bool isLetters(std::string_view text) {
    for (char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            return false;
        }
    }
    return !text.empty();
}

} // namespace

Locale normalized(const Locale& locale) {
    Locale out{model::languageSubtag(locale.language), std::nullopt};
    if (locale.country) {
        // Upper-casing comes first because the table holds capitals: "dd" becomes "DD", then "DE".
        // No replacement is itself a deprecated code, so letting the loop run on changes nothing
        // more.
        out.country = upper(*locale.country);
        for (const auto& [deprecated, preferred] : kDeprecatedCountries) {
            if (*out.country == deprecated) {
                out.country = std::string(preferred);
            }
        }
    }
    return out;
}

std::string fullName(const Locale& locale) {
    return locale.language + "_" + locale.country.value_or("null");
}

std::optional<Locale> parseLocale(std::string_view name) {
    // With neither character present the search gives npos and the whole name is kept.
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") {
        return std::nullopt;
    }
    const auto end = name.find_first_of("-_");
    Locale locale{std::string(name.substr(0, end)), std::nullopt};
    // The subtags after the language: a four-letter script is skipped, a
    // two-letter or three-digit region is the country.
    std::string_view rest = end == std::string_view::npos ? std::string_view{} : name.substr(end + 1);
    // "zh_Hant_TW" skips "Hant" and takes "TW"; "es-419" takes "419". The first match ends the
    // loop, so later subtags cannot replace the country.
    while (!rest.empty()) {
        const auto next = rest.find_first_of("-_");
        const auto part = rest.substr(0, next);
        const bool digits =
            part.size() == 3 && part.find_first_not_of("0123456789") == std::string_view::npos;
        if ((part.size() == 2 && isLetters(part)) || digits) {
            locale.country = std::string(part);
            break;
        }
        rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
    }
    return normalized(locale);
}

} // namespace halvex::text
