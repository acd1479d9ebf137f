// The translation files themselves: which keys they hold, the English texts
// that screens rely on word for word, and the rules every language keeps
// (placeholders, line breaks). Run on the .ts files of the source tree and on
// the tables compiled from them.

#include "translation_files_test.h"

#include "app/text/qm_language_texts.h"
#include "catalog/display_tables.h"
#include "model/enums.h"
#include "series/channel_table.h"
#include "support/checkout_path.h"
#include "text/language_choice.h"
#include "text/placeholders.h"
#include "text/text_keys.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace halvex::app::text {
namespace {

using test::Message;
using test::TranslationFile;

// The key list, the list of texts that may match English and the golden English texts are all read
// from this folder.
const std::filesystem::path kFixtures = test_support::fixturePath("text");

// The placeholder names texts may hold.
const std::set<std::string> kPlaceholderNames{
    "actionName", "amount", "bindingName", "button", "buttonId", "class", "code", "count", "days", "details",
    "end", "error", "fromGear", "fuel", "game", "grip", "hours", "idealDrop", "index", "inputTypeName", "lap",
    "lap1", "lap2", "lapNumber", "laps", "minutes", "number", "numberOfRaceLaps", "percent", "pi", "pitstops",
    "position", "qty", "result", "session1", "session2", "size", "start", "statusCode", "syncedItems", "temp",
    "time", "times", "tireLife", "title", "toGear", "total", "totalItems", "totalLaps", "type", "udp",
    "userName", "value", "version",
    // Texts of the export, import and sync messages.
    "path", "sessions", "skipped",
    // The senders of the notice of an empty recording.
    "heardFrom", "takenFrom"};

// The keys whose English text holds a line break.
const std::set<std::string> kLineBreakKeys{"lapInsightsPositionSubtitle",
                                           "lapInsightsThrottleSubtitle",
                                           "sessionInsightsThrottleSubtitle",
                                           "mainOverlayPitstopTime",
                                           "mainOverlayPitLap",
                                           "homeMenuLeaguesSub",
                                           "inputBindingSettingsNoDeviceErrorMessage"};

// Keys with placeholders besides those of the given English texts: the
// export and import messages whose callers pass a path, counts or the reason
// of a failure, the input refused on the binding page, which names the
// action that has it, and the notice of an empty recording, which names the
// senders or the game it heard.
const std::set<std::string> kAddedPlaceholderKeys{"csvExportLapSavedTo",
                                                  "csvExportSavedTo",
                                                  "hxbImportSummary",
                                                  "hxbImportSummaryWithSkipped",
                                                  "hxbExportSessionFailed",
                                                  "hxbExportLapFailed",
                                                  "hxbImportFailed",
                                                  "inputBindingSettingsAlreadyAssignedMessage",
                                                  "recordingNothingOtherSender",
                                                  "recordingNothingOtherGame"};

// Reads one key per line into a set. Lines are not trimmed, so a trailing space becomes part of
// the key, which then shows up both as missing and as extra in the comparison. A file that cannot
// be opened gives an empty set and no error, which is why the caller asserts that the result is
// not empty.
std::set<std::string> tableKeys() {
    std::ifstream in(kFixtures / "table_keys.txt");
    std::set<std::string> keys;
    for (std::string line; std::getline(in, line);) {
        // The test for an empty line has to come first, because front() on an empty string is
        // undefined.
        if (!line.empty() && line.front() != '#') {
            keys.insert(line);
        }
    }
    return keys;
}

// The texts allowed to equal their English text (same_as_english.txt): by
// language code, and under "*" those that are the same in every language.
std::map<std::string, std::set<std::string>> sameAsEnglish() {
    // As in tableKeys, an unreadable file gives an empty result and no error; the caller notices
    // it by the absence of the "*" entry.
    std::ifstream in(kFixtures / "same_as_english.txt");
    std::map<std::string, std::set<std::string>> listed;
    for (std::string line; std::getline(in, line);) {
        // Cuts off a comment at the end of the line. Without a '#', find returns npos and substr
        // keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::vector<std::string> fields{std::istream_iterator<std::string>(words),
                                        std::istream_iterator<std::string>()};
        // An entry needs at least one language and a key. Blank lines, lines that hold only a
        // comment and lines with a single word are passed over without a report.
        if (fields.size() < 2) {
            continue;
        }
        // The last word is the key and the words before it are languages. A line "de fr someKey"
        // has three fields, so i takes 0 and 1, and someKey is listed under both de and fr.
        for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
            listed[fields[i]].insert(fields.back());
        }
    }
    return listed;
}

// Tells whether the text begins (leading) or ends with a space or a line feed. Other white space,
// such as a tab or a no-break space, does not count. An empty text has no edge and gives false,
// which also keeps front() and back() from being called on an empty string.
bool edgeSpace(const std::string& text, bool leading) {
    if (text.empty()) {
        return false;
    }
    const char c = leading ? text.front() : text.back();
    return c == ' ' || c == '\n';
}

// Reads the golden texts, a flat JSON object from key to English text. A file that cannot be
// opened or parsed gives an empty map, and a value that is not a string becomes an empty text, so
// a caller that relies on the entries has to check for an empty result itself.
std::map<std::string, std::string> givenEnglish() {
    QFile file(QString::fromStdString((kFixtures / "english_golden.json").string()));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const auto object = QJsonDocument::fromJson(file.readAll()).object();
    std::map<std::string, std::string> texts;
    for (auto it = object.begin(); it != object.end(); ++it) {
        texts.emplace(it.key().toStdString(), it.value().toString().toStdString());
    }
    return texts;
}

// Reduces a text to the set of its placeholder names, without the @. Order and repeats drop out,
// so a translation may move a placeholder or use it twice and still compare equal to English; only
// a name added, lost or misspelled makes a difference.
std::set<std::string> placeholderSet(const std::string& text) {
    std::set<std::string> names;
    for (const auto name : halvex::text::placeholderNames(text)) {
        names.emplace(name);
    }
    return names;
}

// Parses the files once for the whole suite, since each test needs them and none changes them. The
// map sits behind a static pointer so that it is filled when the suite starts and freed when it
// ends, not during the program's static initialisation.
class TranslationFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        files_ = new std::map<std::string, TranslationFile>(test::readTranslationFiles());
    }
    static void TearDownTestSuite() {
        // The pointer is cleared along with the map, so that nothing dangling remains if the suite
        // is run again in the same process.
        delete files_;
        files_ = nullptr;
    }

    // Throws std::out_of_range if no English file was read, which fails the test that asked for
    // it.
    static const TranslationFile& english() { return files_->at("en"); }

    static std::map<std::string, TranslationFile>* files_;
};

std::map<std::string, TranslationFile>* TranslationFiles::files_ = nullptr;

// Compares the key sets in both directions. Only the first key of each difference is printed, in
// sorted order, so fixing that one may bring up the next.
TEST_F(TranslationFiles, EnglishHoldsEveryKeyOfTheTableOnceAndNoOther) {
    ASSERT_TRUE(files_->contains("en"));
    const auto expected = tableKeys();
    // Without this check an unreadable key list would be reported as a surplus of keys in the
    // English file.
    ASSERT_FALSE(expected.empty());
    std::set<std::string> actual;
    for (const auto& [key, message] : english().messages) {
        actual.insert(key);
    }
    std::vector<std::string> missing;
    std::vector<std::string> extra;
    // set_difference needs both ranges sorted by the same order, which the two std::set objects
    // guarantee.
    std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(),
                        std::back_inserter(missing));
    std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(),
                        std::back_inserter(extra));
    EXPECT_TRUE(missing.empty()) << "missing, first: " << (missing.empty() ? "" : missing.front());
    EXPECT_TRUE(extra.empty()) << "extra, first: " << (extra.empty() ? "" : extra.front());
    // The streamed part is evaluated only when the check fails, so begin() is not dereferenced on
    // an empty set.
    EXPECT_TRUE(english().duplicateIds.empty()) << *english().duplicateIds.begin();
}

// Ties the channel table to the texts: a channel added there without an English text for its
// labelKey fails here and names the channel.
TEST_F(TranslationFiles, EveryChannelOfTheLapSeriesHasItsLabel) {
    for (const auto& spec : halvex::series::channelSpecs()) {
        EXPECT_TRUE(english().messages.contains(std::string(spec.labelKey)))
            << spec.name << " has no text for " << spec.labelKey;
    }
}

// English is held to a stricter form than the other languages: source and translation must be the
// same text. The check of the other files compares their source with the English translation, so
// both fields of the English file have to agree.
TEST_F(TranslationFiles, EnglishIsFinishedAndItsSourceIsItsText) {
    for (const auto& [key, message] : english().messages) {
        EXPECT_FALSE(message.unfinished) << key;
        EXPECT_FALSE(message.translation.empty()) << key;
        EXPECT_EQ(message.source, message.translation) << key;
    }
}

// Goes from the golden file to the English file only. Keys that English has beyond the golden ones
// are not reported here; the comparison with the key table covers those.
TEST_F(TranslationFiles, TheGivenEnglishTextsStandWordForWord) {
    const auto given = givenEnglish();
    ASSERT_FALSE(given.empty());
    for (const auto& [key, text] : given) {
        const auto it = english().messages.find(key);
        // An ASSERT, because the next line dereferences the iterator. The first missing key
        // therefore ends the test.
        ASSERT_NE(it, english().messages.end()) << key;
        EXPECT_EQ(it->second.translation, text) << key;
    }
    // Two fixed entries check the golden file itself, so that it cannot drift together with the
    // English file unnoticed. The second has a letter outside ASCII and would show a wrong
    // decoding.
    EXPECT_EQ(given.at("track540"), "Bathurst Circuit");
    EXPECT_EQ(given.at("track31"), "Nürburgring (Full)");
}

TEST_F(TranslationFiles, EveryLanguageHoldsTheKeysAndPlaceholdersOfEnglish) {
    for (const auto& [language, file] : *files_) {
        // Only the first two letters are looked up here, so "pt_BR" is checked as "pt". The
        // comparison of full codes is made in the test of the complete languages.
        EXPECT_TRUE(language == "en" || halvex::text::isSupportedLanguage(language.substr(0, 2))) << language;
        EXPECT_TRUE(file.duplicateIds.empty()) << language;
        // Equal sizes together with the loop below, which looks up each English key, mean equal
        // key sets: a surplus key in a translation shows only in the size.
        EXPECT_EQ(file.messages.size(), english().messages.size()) << language;
        for (const auto& [key, message] : english().messages) {
            const auto it = file.messages.find(key);
            if (it == file.messages.end()) {
                // A missing key is recorded and the loop goes on, so that one run lists the gaps
                // of all the languages.
                ADD_FAILURE() << language << " lacks " << key;
                continue;
            }
            // An unfinished text may be empty or half done, so its placeholders are not compared;
            // that it is unfinished is reported by the next test.
            if (!it->second.unfinished) {
                EXPECT_EQ(placeholderSet(it->second.translation), placeholderSet(message.translation))
                    << language << " " << key;
            }
        }
    }
}

// Compares the full language codes as sets, so a missing file and an unexpected one both fail. The
// English file is in the map too, so kSupportedLanguages has to name English as well.
TEST_F(TranslationFiles, TheSevenLanguagesAreCompleteAndTranslatedFromTheCurrentEnglish) {
    std::set<std::string> expected(halvex::text::kSupportedLanguages.begin(),
                                   halvex::text::kSupportedLanguages.end());
    std::set<std::string> present;
    for (const auto& [language, file] : *files_) {
        present.insert(language);
    }
    EXPECT_EQ(present, expected);
    for (const auto& [language, file] : *files_) {
        std::size_t unfinished = 0;
        for (const auto& [key, message] : english().messages) {
            const auto it = file.messages.find(key);
            if (it == file.messages.end()) {
                continue; // reported with the key sets
            }
            // An entry with the unfinished mark and one that is merely empty count alike, since
            // neither gives a screen a text.
            if (it->second.unfinished || it->second.translation.empty()) {
                ++unfinished;
                ADD_FAILURE() << language << " " << key << " has no text";
            }
            // A changed English text shows here: its translations were made
            // from the old one and need a look.
            EXPECT_EQ(it->second.source, message.translation) << language << " " << key;
        }
        // The failures above name the single keys; this one gives the total for the language. Keys
        // absent from the file are not part of the count.
        EXPECT_EQ(unfinished, 0U) << language;
    }
}

TEST_F(TranslationFiles, NoTextEqualsItsEnglishUnlessListed) {
    const auto listed = sameAsEnglish();
    // Also catches an unreadable list, which would come back empty; listed.at("*") below relies on
    // this entry.
    ASSERT_TRUE(listed.contains("*"));
    for (const auto& [language, keys] : listed) {
        // Checks the list before it is used: a mistyped language or key would otherwise allow
        // nothing and go unnoticed. English itself may not be listed, as it is what the others are
        // compared with.
        EXPECT_TRUE(language == "*" || (language != "en" && files_->contains(language)))
            << "same_as_english.txt names the language " << language;
        for (const auto& key : keys) {
            EXPECT_TRUE(english().messages.contains(key)) << "same_as_english.txt names " << key;
        }
    }
    const auto& everywhere = listed.at("*");
    for (const auto& [language, file] : *files_) {
        if (language == "en") {
            continue;
        }
        // May be end() for a language that has no entries of its own; then only the "*" entries
        // apply.
        const auto own = listed.find(language);
        for (const auto& [key, message] : file.messages) {
            const auto source = english().messages.find(key);
            // Keys that English does not have are reported by the key set test, and unfinished
            // texts by the test of completeness.
            if (source == english().messages.end() || message.unfinished) {
                continue;
            }
            // Equality and permission have to agree both ways. A key listed for de only, with the
            // same text as English in de and fr, passes for de (true, true) and fails for fr
            // (true, false). Once de gets a text of its own, de fails too (false, true) until the
            // entry is removed.
            const bool same = message.translation == source->second.translation;
            const bool allowed =
                everywhere.contains(key) || (own != listed.end() && own->second.contains(key));
            // Listed texts are exact: a listed text that differs from English
            // is a stale list entry, or a name translated where it must not be.
            EXPECT_EQ(same, allowed) << language << " " << key << ": \"" << message.translation << "\"";
        }
    }
}

TEST_F(TranslationFiles, LineBreaksAndJoiningSpacesAreThoseOfEnglish) {
    for (const auto& [language, file] : *files_) {
        for (const auto& [key, message] : english().messages) {
            const auto it = file.messages.find(key);
            if (it == file.messages.end() || it->second.unfinished) {
                continue;
            }
            const auto& text = it->second.translation;
            const auto& source = message.translation;
            // Only the number of breaks is compared, so a translation may break at another place
            // in the sentence.
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
                      std::count(source.begin(), source.end(), '\n'))
                << language << " " << key;
            // Screens join these texts with others ("@hours hour and " and the minutes).
            EXPECT_EQ(edgeSpace(text, true), edgeSpace(source, true)) << language << " " << key;
            // A translation that drops the space at the end would run into the text joined after
            // it, and one that adds a space would leave a double gap.
            EXPECT_EQ(edgeSpace(text, false), edgeSpace(source, false)) << language << " " << key;
        }
        // Equal counts alone would let the two breaks drift apart and lose the empty line, so the
        // pair itself is looked for. This also runs for an unfinished entry, and at() throws if
        // the key is absent.
        const auto& noDevice = file.messages.at("inputBindingSettingsNoDeviceErrorMessage").translation;
        EXPECT_NE(noDevice.find("\n\n"), std::string::npos) << language << ": the empty line is gone";
    }
}

TEST_F(TranslationFiles, EveryPluralPairHoldsItsCountInEveryLanguage) {
    // One row ties the two keys of a plural pair to the placeholder they share. The name in count
    // is written without its @, as placeholderSet returns it.
    struct Pair {
        const char* singular;
        const char* plural;
        const char* count;
        bool singularHoldsCount; // else the singular writes the numeral 1 out
    };
    // For "sessionFiltersTagsSelected" the row asks for a digit 1 and no placeholder, and for its
    // plural exactly the set {"qty"}. For "strategyResultsPitStop" both texts must hold exactly
    // {"count"}.
    const Pair pairs[] = {
        {"sessionFiltersTagsSelected", "sessionFiltersTagsSelectedPlural", "qty", false},
        {"sessionFiltersGamesSelected", "sessionFiltersGamesSelectedPlural", "qty", false},
        {"sessionFiltersTracksSelected", "sessionFiltersTracksSelectedPlural", "qty", false},
        {"sessionFiltersClassSelected", "sessionFiltersClassSelectedPlural", "qty", false},
        {"sessionFiltersDivisionSelected", "sessionFiltersDivisionSelectedPlural", "qty", false},
        {"strategyResultsPitStop", "strategyResultsPitStops", "count", true},
        {"strategyResultsRaceTimeHour", "strategyResultsRaceTimeHours", "hours", true},
    };
    for (const auto& [language, file] : *files_) {
        for (const auto& pair : pairs) {
            const auto singular = file.messages.find(pair.singular);
            const auto plural = file.messages.find(pair.plural);
            // ASSERT rather than EXPECT, as both iterators are dereferenced below; a missing key
            // ends the test for the remaining languages too.
            ASSERT_NE(singular, file.messages.end()) << language << " " << pair.singular;
            ASSERT_NE(plural, file.messages.end()) << language << " " << pair.plural;
            // Compares the whole set, so a second placeholder fails just like a missing one.
            EXPECT_EQ(placeholderSet(plural->second.translation), std::set<std::string>{pair.count})
                << language << " " << pair.plural;
            if (pair.singularHoldsCount) {
                EXPECT_EQ(placeholderSet(singular->second.translation), std::set<std::string>{pair.count})
                    << language << " " << pair.singular;
            } else {
                EXPECT_TRUE(placeholderSet(singular->second.translation).empty())
                    << language << " " << pair.singular;
                // The digit is required: a singular that spells the number as a word fails.
                EXPECT_NE(singular->second.translation.find('1'), std::string::npos)
                    << language << " " << pair.singular;
            }
        }
    }
}

TEST_F(TranslationFiles, PlaceholdersFollowTheRules) {
    const auto given = givenEnglish();
    for (const auto& [language, file] : *files_) {
        for (const auto& [key, message] : file.messages) {
            const auto& text = message.translation;
            // Visits each @ by searching on from the one before. In "@@hours" the first @ is
            // followed by another @ and is reported, while the second begins a name.
            for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
                // An @ at the very end has no next character; the '\0' put in its place is no
                // letter, so the check fails without reading past the text.
                const char next = at + 1 < text.size() ? text[at + 1] : '\0';
                EXPECT_TRUE((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z'))
                    << language << " " << key << ": an @ that begins no placeholder";
            }
            const auto names = placeholderSet(text);
            for (const auto& name : names) {
                EXPECT_TRUE(kPlaceholderNames.contains(name)) << language << " " << key << ": @" << name;
                // Names in one text may not begin one another. "@lap" and "@lap1" are both known
                // names, but in the same text a search for "@lap" would also hit the start of
                // "@lap1". In separate texts both may be used.
                for (const auto& other : names) {
                    EXPECT_TRUE(other == name || !other.starts_with(name))
                        << language << " " << key << ": @" << name << " begins @" << other;
                }
            }
        }
    }
    // In English exactly the given texts with placeholders hold any, and the
    // export and import messages.
    for (const auto& [key, message] : english().messages) {
        // Holds in both directions. A golden text without placeholders may not gain one, and one
        // that has them may not lose them all. A key outside the golden file must be in
        // kAddedPlaceholderKeys exactly if its English text holds a placeholder.
        const auto it = given.find(key);
        const bool expected = kAddedPlaceholderKeys.contains(key) ||
                              (it != given.end() && !halvex::text::placeholderNames(it->second).empty());
        EXPECT_EQ(!halvex::text::placeholderNames(message.translation).empty(), expected) << key;
    }
}

TEST_F(TranslationFiles, OnlyTheSevenLineBreakTextsBreakInEnglish) {
    std::set<std::string> breaking;
    for (const auto& [key, message] : english().messages) {
        if (message.translation.find('\n') != std::string::npos) {
            breaking.insert(key);
        }
    }
    // Sets are compared, so a new text with a break has to be added to kLineBreakKeys, and a
    // listed one that loses its break has to leave it.
    EXPECT_EQ(breaking, kLineBreakKeys);
    // Pins where the empty line stands: the first sentence has 45 characters, so the pair of
    // breaks must start at index 45, directly after the full stop.
    EXPECT_EQ(english().messages.at("inputBindingSettingsNoDeviceErrorMessage").translation.find("\n\n"),
              std::string("No controller or steering wheel was detected.").size());
}

// Closes the gap between the source files and what the program loads: each text is looked up in
// the compiled table of its language and compared with the parsed file.
TEST_F(TranslationFiles, TheCompiledTablesGiveTheTextsOfTheFiles) {
    for (const auto& [language, file] : *files_) {
        const auto texts = QmLanguageTexts::load(
            QStringLiteral(":/text/halvex_%1.qm").arg(QString::fromStdString(language)));
        // Also fails when the table was not compiled into the test's resources; for "pt_BR" the
        // path is ":/text/halvex_pt_BR.qm".
        ASSERT_NE(texts, nullptr) << language;
        for (const auto& [key, message] : file.messages) {
            const auto found = texts->find(key);
            if (message.unfinished) {
                // An unfinished entry must be absent from the compiled table, so that a lookup
                // reports no text instead of handing out a draft.
                EXPECT_EQ(found, std::nullopt) << language << " " << key;
            } else {
                // Compares an optional with a string: a key without an entry is unequal to any
                // text, even to an empty one.
                EXPECT_EQ(found, message.translation) << language << " " << key;
            }
        }
        // An unknown key must give nothing, and not the key itself as a text.
        EXPECT_EQ(texts->find("noSuchKey"), std::nullopt);
    }
}

// These keys are put together at run time, so a search for the full key may not find its use. The
// test builds them with the program's own functions where there are any, collects them and then
// looks each one up in English.
TEST_F(TranslationFiles, EveryMemberOfTheComposedFamiliesIsAKey) {
    std::vector<std::string> keys;
    for (const auto code : halvex::text::kSupportedLanguages) {
        keys.push_back(halvex::text::languageNameKey(code));
    }
    for (const auto rate : model::enumValues<model::HXRefreshRate>()) {
        keys.push_back(halvex::text::refreshRateKey(rate));
    }
    for (const auto time : model::enumValues<model::AutoStopRecordingTime>()) {
        keys.push_back(halvex::text::autoStopRecordingTimeKey(time));
    }
    // A missing filter is a case of its own with its own key, besides the named filters below.
    keys.push_back(halvex::text::dateFilterKey(std::nullopt));
    for (const char* filter :
         {"all", "last7days", "last30days", "last90days", "last180days", "last365days"}) {
        keys.push_back(halvex::text::dateFilterKey(filter));
    }
    // No function builds these keys here; the letters are joined directly, as in "classE" or
    // "classX". A new class has to be added to this list by hand.
    for (const char* code : {"E", "D", "C", "B", "A", "S", "R", "P", "X"}) {
        keys.push_back("class" + std::string(code));
    }
    for (const auto& track : catalog::forzaTracks()) {
        // The key in the catalog must follow from the ordinal: a track with ordinal 540 needs
        // "track540".
        EXPECT_EQ(track.nameKey, "track" + std::to_string(track.ordinal));
        keys.emplace_back(track.nameKey);
    }
    for (const auto& key : keys) {
        EXPECT_TRUE(english().messages.contains(key)) << key;
    }
}

} // namespace
} // namespace halvex::app::text
