#pragma once

// The translation table: the texts of each registered language, the current
// and the fallback locale, and the lookup that chooses the text a user sees.
//
// A lookup tries, in order, the table registered under the current locale's
// full name ("pt_BR"), the table of its language ("pt"; among codes that share
// a language the one registered last), the fallback locale's full name and its
// language ("en"); the first that holds the key gives the text, and a key none
// holds shows as the key itself. Before a locale is set every lookup gives the
// key.
//
// Not thread-safe: the user-interface thread of each process owns its table.

#include "model/text_lookup.h"
#include "text/locale.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace halvex::text {

using model::TextParam;

// One language's texts by key.
class LanguageTexts {
public:
    virtual ~LanguageTexts() = default;
    // The text of `key`, or nothing when this language lacks it.
    virtual std::optional<std::string> find(std::string_view key) const = 0;
};

// Texts held in memory.
class MapLanguageTexts final : public LanguageTexts {
public:
    explicit MapLanguageTexts(std::initializer_list<std::pair<const std::string, std::string>> texts);
    explicit MapLanguageTexts(std::vector<std::pair<std::string, std::string>> texts);
    std::optional<std::string> find(std::string_view key) const override;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> texts_;
};

class TranslationTable {
public:
    // Registers the texts of a language code ("de", "pt_BR"). Texts registered
    // before under the same code are replaced whole and keep their place in
    // the registration order.
    void addLanguage(std::string code, std::shared_ptr<const LanguageTexts> texts);
    // The registered codes in registration order.
    std::vector<std::string> languages() const;

    void setLocale(std::optional<Locale> locale);
    const std::optional<Locale>& locale() const { return locale_; }
    void setFallbackLocale(std::optional<Locale> locale);

    // The registered codes a lookup consults, in the order it consults them.
    const std::vector<std::string>& lookupOrder() const { return chainCodes_; }

    std::string translate(std::string_view key) const;
    std::string translateParams(std::string_view key, std::span<const TextParam> params) const;
    std::string translateParams(std::string_view key, std::initializer_list<TextParam> params) const;
    // The singular key's text for a count of exactly 1, else the plural key's;
    // the parameters fill whichever is chosen.
    std::string translatePlural(std::string_view singularKey, std::string_view pluralKey, std::int64_t count,
                                std::span<const TextParam> params = {}) const;

    // The lookup core code is given; it reads this table, which must outlive it.
    model::TextLookup lookup() const;

private:
    void rebuildChain();

    std::vector<std::pair<std::string, std::shared_ptr<const LanguageTexts>>> languages_;
    std::optional<Locale> locale_;
    std::optional<Locale> fallback_;
    std::vector<const LanguageTexts*> chain_;
    std::vector<std::string> chainCodes_;
};

} // namespace halvex::text
