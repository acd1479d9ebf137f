/*
 * Derives a two-step answer to which language the device uses: systemLocales gathers candidates
 * from the environment in order of preference, and deviceLanguage returns the first usable
 * language subtag among them. Repeated locales are kept, since only the first usable one counts.
 */
#include "model/device_language.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace halvex::model {

namespace {

// Every deprecated two-letter language subtag of the registry that has a
// preferred value.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kDeprecatedLanguages{{
    {"in", "id"},
    {"iw", "he"},
    {"ji", "yi"},
    {"jw", "jv"},
    {"mo", "ro"},
}};

void appendLocale(std::vector<std::string>& locales, std::string_view locale) {
    // The "C." test also drops forms such as "C.UTF-8", which name no language.
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) {
        return;
    }
    locales.emplace_back(locale);
}

} // namespace

std::vector<std::string> systemLocales() {
    std::vector<std::string> locales;
    if (const char* list = std::getenv("LANGUAGE"); list != nullptr) {
        std::string_view rest(list);
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            appendLocale(locales, rest.substr(0, colon));
            // Without a colon the rest becomes empty, which ends the loop. "de_DE:en" gives
            // "de_DE", then "en"; an empty piece between two colons is dropped by appendLocale.
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value != nullptr) {
            appendLocale(locales, value);
        }
    }
    return locales;
}

std::string languageSubtag(std::string_view locale) {
    // For "iw_IL.UTF-8" the cut at the underscore leaves "iw", which the table turns into "he".
    // With no separator the whole text is the subtag.
    const auto end = locale.find_first_of("-_.@");
    std::string language(locale.substr(0, end));
    for (char& c : language) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    for (const auto& [deprecated, preferred] : kDeprecatedLanguages) {
        if (language == deprecated) {
            return std::string(preferred);
        }
    }
    return language;
}

std::string deviceLanguage(const std::vector<std::string>& locales) {
    for (const auto& locale : locales) {
        // A locale that starts with a separator, such as "_IL", has an empty subtag and is passed
        // over for the next.
        if (auto language = languageSubtag(locale); !language.empty()) {
            return language;
        }
    }
    return "en";
}

} // namespace halvex::model
