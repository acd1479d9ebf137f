/*
 * Checks how a locale is written as one name, how outdated or wrongly cased subtags are replaced,
 * and how system strings are parsed.
 */
#include "text/locale.h"

#include <gtest/gtest.h>

namespace halvex::text {
namespace {

TEST(Locale, FullNameWritesAnAbsentCountryAsNull) {
    EXPECT_EQ(fullName({"de", "DE"}), "de_DE");
    EXPECT_EQ(fullName({"en", std::nullopt}), "en_null");
}

TEST(Locale, NormalisedReplacesDeprecatedSubtags) {
    EXPECT_EQ(normalized({"iw", "IL"}), (Locale{"he", "IL"}));
    EXPECT_EQ(normalized({"de", "DD"}), (Locale{"de", "DE"}));
    // Letter case is corrected too, in both parts.
    EXPECT_EQ(normalized({"PT", "br"}), (Locale{"pt", "BR"}));
    for (const char* code : {"en", "es", "pt", "zh", "de", "it", "fr"}) {
        EXPECT_EQ(normalized({code, std::nullopt}), (Locale{code, std::nullopt})) << code;
    }
}

TEST(Locale, ParsesTheFormsTheSystemWrites) {
    struct Case {
        const char* name;
        std::optional<Locale> expected;
    };
    // The encoding after the dot, the modifier after the @ and a script such as Hans are dropped,
    // while a numeric region stays. The result is normalised, so iw_IL gives he. "C" and "POSIX"
    // name no language.
    const Case cases[] = {
        {"pt_BR.UTF-8", Locale{"pt", "BR"}},
        {"en-US", Locale{"en", "US"}},
        {"de", Locale{"de", std::nullopt}},
        {"zh-Hans-CN", Locale{"zh", "CN"}},
        {"es-419", Locale{"es", "419"}},
        {"sr_RS@latin", Locale{"sr", "RS"}},
        {"iw_IL", Locale{"he", "IL"}},
        {"C", std::nullopt},
        {"POSIX", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseLocale(c.name), c.expected) << c.name;
    }
}

} // namespace
} // namespace halvex::text
