/*
 * Checks the table that turns a text key into the text of the current language. A lookup tries the
 * table under the full locale name, then the language's table, then the fallback locale, and gives
 * back the key itself when none has it. Parameters are filled in after a text is chosen. The tests
 * build small tables, change locale or registrations, and read the result through translate, its
 * variants and lookupOrder; the last one passes the lookup function on to the catalogue.
 */
#include "catalog/display_helpers.h"
#include "text/translation_table.h"

#include <memory>

#include <gtest/gtest.h>

namespace halvex::text {
namespace {

std::shared_ptr<const LanguageTexts>
texts(std::initializer_list<std::pair<const std::string, std::string>> entries) {
    return std::make_shared<MapLanguageTexts>(entries);
}

// English holds every key; German lacks "onlyEnglish"; Brazilian Portuguese
// holds one key of its own beside Portuguese.
TranslationTable smallTable() {
    // The order of registration matters: languages() reports it, and among several codes of one
    // language the later one answers.
    TranslationTable table;
    table.addLanguage("es", texts({{"userName", "Nombre de usuario"}}));
    table.addLanguage("en", texts({{"userName", "Username"},
                                   {"onlyEnglish", "English only"},
                                   {"compareLapsLapNumber", "Lap @lapNumber"},
                                   {"sessionFiltersTagsSelected", "1 Tag"},
                                   {"sessionFiltersTagsSelectedPlural", "@qty Tags"},
                                   {"sizeText", "Auto Backup @size"}}));
    table.addLanguage("de", texts({{"userName", "Benutzername"},
                                   {"sessionFiltersTagsSelected", "1 Tag"},
                                   {"sessionFiltersTagsSelectedPlural", "@qty Tags"}}));
    table.addLanguage("pt", texts({{"userName", "Nome de usuário"}, {"greeting", "Olá"}}));
    table.addLanguage("he", texts({{"userName", "שם משתמש"}}));
    table.setLocale(Locale{"en", std::nullopt});
    table.setFallbackLocale(Locale{"en", std::nullopt});
    return table;
}

TEST(TranslationTable, BeforeALocaleIsSetEveryLookupGivesTheKey) {
    TranslationTable table;
    table.addLanguage("en", texts({{"userName", "Username"}}));
    // "en" does hold this key, but registering a language does not select it: without a locale the
    // lookup order is empty.
    EXPECT_EQ(table.translate("userName"), "userName");
    EXPECT_TRUE(table.lookupOrder().empty());
}

TEST(TranslationTable, FallsBackFromTheLocaleToItsLanguageToEnglishToTheKey) {
    struct Case {
        Locale locale;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {{"de", std::nullopt}, "userName", "Benutzername"},
        {{"en", std::nullopt}, "userName", "Username"},
        // A system locale with a country: no table has its full name, the
        // language's table answers.
        {{"de", "DE"}, "userName", "Benutzername"},
        {{"de", std::nullopt}, "onlyEnglish", "English only"},
        {{"de", std::nullopt}, "csvNoSuchKey", "csvNoSuchKey"},
        // A language outside the table shows English.
        {{"ja", std::nullopt}, "userName", "Username"},
        {{"ja", "JP"}, "onlyEnglish", "English only"},
        // Deprecated subtags are replaced before the lookup.
        {{"iw", std::nullopt}, "userName", "שם משתמש"},
        {{"PT", "br"}, "userName", "Nome de usuário"},
    };
    // One table serves all the rows. Each setLocale replaces the one before, so a row does not
    // depend on its predecessor.
    auto table = smallTable();
    for (const auto& c : cases) {
        table.setLocale(c.locale);
        EXPECT_EQ(table.translate(c.key), c.expected) << fullName(c.locale) << " " << c.key;
    }
}

TEST(TranslationTable, ATableUnderTheFullLocaleNameComesFirst) {
    auto table = smallTable();
    table.addLanguage("pt_BR", texts({{"userName", "Nome de usuário (BR)"}}));
    table.setLocale(Locale{"pt", "BR"});
    EXPECT_EQ(table.translate("userName"), "Nome de usuário (BR)");
    // pt_BR lacks "greeting": its language's table is the one registered
    // last among the codes of "pt", which is pt_BR itself, so English answers.
    EXPECT_EQ(table.translate("greeting"), "greeting");
    // "pt" is missing from the order although it is registered: the language step resolves to
    // pt_BR, which is listed once. A text found only in "pt" is therefore out of reach.
    EXPECT_EQ(table.lookupOrder(), (std::vector<std::string>{"pt_BR", "en"}));

    // Even without a country the language resolves to pt_BR, since that code was added after "pt".
    table.setLocale(Locale{"pt", std::nullopt});
    EXPECT_EQ(table.translate("userName"), "Nome de usuário (BR)")
        << "the language view takes the later code";
}

TEST(TranslationTable, ARegisteredLanguageIsReplacedWhole) {
    auto table = smallTable();
    table.setLocale(Locale{"de", std::nullopt});
    // Added after the locale was chosen, yet it takes effect without another setLocale.
    table.addLanguage("de", texts({{"onlyEnglish", "Nur Deutsch"}}));
    EXPECT_EQ(table.translate("onlyEnglish"), "Nur Deutsch");
    // The earlier German "Benutzername" is gone, not merged, so English answers. In the list below
    // "de" keeps its third place.
    EXPECT_EQ(table.translate("userName"), "Username");
    EXPECT_EQ(table.languages(), (std::vector<std::string>{"es", "en", "de", "pt", "he"}));
}

TEST(TranslationTable, WithoutAFallbackLocaleAMissingTextGivesTheKey) {
    auto table = smallTable();
    // Clearing the fallback removes "en" from the order, so a text that only English has comes
    // back as its key. The German locale alone leaves one entry.
    table.setFallbackLocale(std::nullopt);
    table.setLocale(Locale{"de", std::nullopt});
    EXPECT_EQ(table.translate("onlyEnglish"), "onlyEnglish");
    EXPECT_EQ(table.lookupOrder(), (std::vector<std::string>{"de"}));
}

TEST(TranslationTable, TranslateParamsFillsTheChosenText) {
    auto table = smallTable();
    EXPECT_EQ(table.translateParams("compareLapsLapNumber", {{"lapNumber", "7"}}), "Lap 7");
    // Without parameters the placeholder stays visible in the text.
    EXPECT_EQ(table.translateParams("compareLapsLapNumber", {}), "Lap @lapNumber");
    // A finished text passed in place of a key comes back as it is, filled.
    EXPECT_EQ(table.translateParams("Auto Backup @size", {{"size", "2 MB"}}), "Auto Backup 2 MB");
}

TEST(TranslationTable, TranslatePluralChoosesTheSingularOnlyForExactlyOne) {
    auto table = smallTable();
    table.setLocale(Locale{"de", std::nullopt});
    struct Case {
        std::int64_t count;
        const char* expected;
    };
    // 0 and -1 take the plural as well, since the choice tests for 1 and not for a range.
    for (const auto& c : {Case{1, "1 Tag"}, Case{0, "0 Tags"}, Case{3, "3 Tags"}, Case{-1, "-1 Tags"}}) {
        const auto qty = std::to_string(c.count);
        // The count only selects the key; the number shown comes from this parameter, so both have
        // to be built from the same value.
        const TextParam params[] = {{"qty", qty}};
        EXPECT_EQ(table.translatePlural("sessionFiltersTagsSelected", "sessionFiltersTagsSelectedPlural",
                                        c.count, params),
                  c.expected)
            << c.count;
    }
}

TEST(TranslationTable, ServesTheLookupCoreCodeIsGiven) {
    TranslationTable table;
    table.addLanguage(
        "en", texts({{"track540", "Bathurst Circuit"}, {"directInputButtonName", "Wheel: @buttonId"}}));
    table.setLocale(Locale{"en", std::nullopt});
    table.setFallbackLocale(Locale{"en", std::nullopt});
    const auto lookup = table.lookup();

    EXPECT_EQ(lookup("directInputButtonName", {{"buttonId", "12"}}), "Wheel: 12");
    // The catalogue asks the lookup for the key "track540", which the table above holds.
    EXPECT_EQ(catalog::getTrackName(540, model::GameId::forzaMotorsport, lookup), "Bathurst Circuit");
    // An ordinal without a key is looked up as its fallback name and shows as it is.
    EXPECT_EQ(catalog::getTrackName(99999, model::GameId::forzaMotorsport, lookup), "Unknown #99999");
}

} // namespace
} // namespace halvex::text
