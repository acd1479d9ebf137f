/*
 * Decides the locale at start and after a system language change; a supported language picked by
 * the user blocks the change.
 */
#include "text/language_choice.h"

#include <algorithm>

namespace halvex::text {

bool isSupportedLanguage(std::string_view code) {
    return std::find(kSupportedLanguages.begin(), kSupportedLanguages.end(), code) !=
           kSupportedLanguages.end();
}

Locale startLocale(std::string_view displayLanguage) {
    return Locale{std::string(displayLanguage), std::nullopt};
}

std::optional<Locale> localeAfterSystemChange(const std::optional<std::string>& pickedLanguage,
                                              const std::vector<std::string>& systemLocales) {
    if (pickedLanguage && isSupportedLanguage(*pickedLanguage)) {
        return std::nullopt;
    }
    for (const auto& name : systemLocales) {
        // The first name that parses wins, even if its language is unsupported: "C", "ja_JP",
        // "de_DE" gives Japanese.
        if (auto locale = parseLocale(name)) {
            return locale;
        }
    }
    return std::nullopt;
}

} // namespace halvex::text
