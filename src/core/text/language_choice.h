#pragma once

// Which display language a process uses: the one stored in the
// "displayLanguage" setting at start, and what a change of the operating
// system's language list does while the process runs.

#include "text/locale.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::text {

// The languages the table holds, in the order the language picker lists them.
inline constexpr std::array<std::string_view, 7> kSupportedLanguages{"en", "es", "pt", "zh",
                                                                     "de", "it", "fr"};

// The language every lookup falls back to.
inline constexpr std::string_view kFallbackLanguage = "en";

bool isSupportedLanguage(std::string_view code);

// The locale a process starts with: the setting's language code, no country.
Locale startLocale(std::string_view displayLanguage);

// The locale to switch to after the operating system's preferred locales
// changed, most preferred first; nothing keeps the current locale. A language
// the user picked (a supported code stored in the setting) is kept, so a
// system change never overrides it; otherwise the system's first locale,
// language and country, applies until the next start.
std::optional<Locale> localeAfterSystemChange(const std::optional<std::string>& pickedLanguage,
                                              const std::vector<std::string>& systemLocales);

} // namespace halvex::text
