/*
 * Checks the locale taken at the start and the one taken when the system's list of locales
 * changes. An empty result from localeAfterSystemChange means that the current language stays.
 */
#include "text/language_choice.h"

#include <gtest/gtest.h>

namespace halvex::text {
namespace {

TEST(LanguageChoice, StartsWithTheStoredCodeWithoutACountry) {
    EXPECT_EQ(startLocale("fr"), (Locale{"fr", std::nullopt}));
    // A device language outside the table is kept; the lookup shows English.
    EXPECT_EQ(startLocale("ja"), (Locale{"ja", std::nullopt}));
}

TEST(LanguageChoice, ASystemChangeNeverOverridesAPickedLanguage) {
    const std::vector<std::string> system{"de_DE.UTF-8", "en_US.UTF-8"};
    struct Case {
        const char* what;
        std::optional<std::string> picked;
        std::optional<Locale> expected;
    };
    // A stored "ja" is kept at the start but does not count as a pick here, because it is not a
    // supported code.
    const Case cases[] = {
        {"picked French stays", std::string("fr"), std::nullopt},
        {"picked English stays", std::string("en"), std::nullopt},
        {"nothing picked follows the system", std::nullopt, Locale{"de", "DE"}},
        {"an unsupported stored code follows the system", std::string("ja"), Locale{"de", "DE"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(localeAfterSystemChange(c.picked, system), c.expected) << c.what;
    }
}

TEST(LanguageChoice, ASystemChangeSkipsLocalesItCannotRead) {
    // "C" names no language, so the next entry decides. An empty list leaves nothing to switch to.
    EXPECT_EQ(localeAfterSystemChange(std::nullopt, {"C", "pt-BR"}), (Locale{"pt", "BR"}));
    EXPECT_EQ(localeAfterSystemChange(std::nullopt, {}), std::nullopt);
}

TEST(LanguageChoice, SupportsTheSevenLanguagesOnly) {
    for (const auto code : kSupportedLanguages) {
        EXPECT_TRUE(isSupportedLanguage(code)) << code;
    }
    EXPECT_FALSE(isSupportedLanguage("ja"));
    // Only the bare language code is accepted, without a country.
    EXPECT_FALSE(isSupportedLanguage("pt_BR"));
    EXPECT_FALSE(isSupportedLanguage(""));
}

} // namespace
} // namespace halvex::text
