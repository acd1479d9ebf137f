/*
 * Answers text lookups from a prepared chain of language tables instead of searching the
 * registered languages on each call. Registering a language or changing either locale rebuilds the
 * chain; the translate functions then walk it in order and stop at the first table that has the
 * key. The chain holds raw pointers to tables owned by the registration list, so a change to that
 * list must be followed by a rebuild before the next lookup.
 */
#include "text/translation_table.h"

#include "text/placeholders.h"

#include <algorithm>

namespace halvex::text {
namespace {

// Without an underscore `find` gives npos and `substr` keeps the whole code: "pt_BR" gives "pt",
// "de" stays "de".
std::string_view beforeUnderscore(std::string_view code) {
    return code.substr(0, code.find('_'));
}

} // namespace

MapLanguageTexts::MapLanguageTexts(std::initializer_list<std::pair<const std::string, std::string>> texts)
    : texts_(texts.begin(), texts.end()) {}

MapLanguageTexts::MapLanguageTexts(std::vector<std::pair<std::string, std::string>> texts) {
    texts_.reserve(texts.size());
    for (auto& [key, text] : texts) {
        // A key that occurs twice in the vector keeps its last text.
        texts_.insert_or_assign(std::move(key), std::move(text));
    }
}

std::optional<std::string> MapLanguageTexts::find(std::string_view key) const {
    // The transparent hash and comparison let the view be looked up directly, without building a
    // std::string for each call.
    const auto it = texts_.find(key);
    if (it == texts_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void TranslationTable::addLanguage(std::string code, std::shared_ptr<const LanguageTexts> texts) {
    const auto it = std::find_if(languages_.begin(), languages_.end(),
                                 [&](const auto& entry) { return entry.first == code; });
    if (it != languages_.end()) {
        it->second = std::move(texts);
    } else {
        languages_.emplace_back(std::move(code), std::move(texts));
    }
    // Replacing the shared pointer may have destroyed the old table while chain_ still points to
    // it.
    rebuildChain();
}

std::vector<std::string> TranslationTable::languages() const {
    std::vector<std::string> codes;
    codes.reserve(languages_.size());
    for (const auto& entry : languages_) {
        codes.push_back(entry.first);
    }
    return codes;
}

void TranslationTable::setLocale(std::optional<Locale> locale) {
    locale_ = std::move(locale);
    rebuildChain();
}

void TranslationTable::setFallbackLocale(std::optional<Locale> locale) {
    fallback_ = std::move(locale);
    rebuildChain();
}

void TranslationTable::rebuildChain() {
    chain_.clear();
    chainCodes_.clear();
    // Without a current locale even a set fallback is not consulted.
    if (!locale_) {
        return;
    }
    const auto add = [&](const std::string& code, const LanguageTexts* texts) {
        // Tables are compared by address, so one that matches several steps is listed once, at its
        // earliest place. Both vectors grow together and keep matching indexes.
        if (texts != nullptr && std::find(chain_.begin(), chain_.end(), texts) == chain_.end()) {
            chain_.push_back(texts);
            chainCodes_.push_back(code);
        }
    };
    const auto exact = [&](std::string_view code) {
        for (const auto& [registered, texts] : languages_) {
            if (registered == code) {
                add(registered, texts.get());
            }
        }
    };
    // The language view: of the codes sharing a language, the one registered last.
    const auto ofLanguage = [&](std::string_view language) {
        const std::pair<std::string, std::shared_ptr<const LanguageTexts>>* found = nullptr;
        for (const auto& entry : languages_) {
            // No break here: a later match replaces an earlier one. With "pt_BR" and then "pt_PT"
            // registered and the locale "pt_BR", the chain becomes "pt_BR", "pt_PT".
            if (beforeUnderscore(entry.first) == language) {
                found = &entry;
            }
        }
        if (found != nullptr) {
            add(found->first, found->second.get());
        }
    };

    const Locale current = normalized(*locale_);
    exact(fullName(current));
    ofLanguage(beforeUnderscore(current.language));
    if (fallback_) {
        const Locale fallback = normalized(*fallback_);
        exact(fullName(fallback));
        // Unlike the current locale, the fallback accepts only the bare language code: for "en_GB"
        // with only "en_US" registered, nothing is added.
        exact(fallback.language);
    }
}

std::string TranslationTable::translate(std::string_view key) const {
    for (const LanguageTexts* texts : chain_) {
        if (auto text = texts->find(key)) {
            return std::move(*text);
        }
    }
    return std::string(key);
}

std::string TranslationTable::translateParams(std::string_view key, std::span<const TextParam> params) const {
    auto text = translate(key);
    if (params.empty()) {
        return text;
    }
    return fillPlaceholders(text, params);
}

std::string TranslationTable::translateParams(std::string_view key,
                                              std::initializer_list<TextParam> params) const {
    return translateParams(key, std::span<const TextParam>(params.begin(), params.size()));
}

std::string TranslationTable::translatePlural(std::string_view singularKey, std::string_view pluralKey,
                                              std::int64_t count, std::span<const TextParam> params) const {
    // Zero and negative counts take the plural key too.
    return translateParams(count == 1 ? singularKey : pluralKey, params);
}

model::TextLookup TranslationTable::lookup() const {
    return [this](std::string_view key, std::initializer_list<TextParam> params) {
        return translateParams(key, params);
    };
}

} // namespace halvex::text
