/*
 * Checks how text keys are composed from the names of values, and the labels that fall back to a
 * general form when no key exists for a value. The label tests run against a small English table.
 */
#include "text/text_keys.h"

#include <memory>

#include <gtest/gtest.h>

namespace halvex::text {
namespace {

// Holds no key for class GT3 and none for a fourth strategy, so both fallbacks are reached.
TranslationTable englishTable() {
    TranslationTable table;
    table.addLanguage("en", std::make_shared<MapLanguageTexts>(
                                std::initializer_list<std::pair<const std::string, std::string>>{
                                    {"classA", "Class A"},
                                    {"classX", "Class X"},
                                    {"strategyResultsStrat1", "Strategy 1"},
                                    {"strategyResultsStrat2", "Strategy 2"},
                                    {"strategyResultsStrat3", "Strategy 3"},
                                    {"strategyResultsStrategyGeneric", "Strategy @index"},
                                }));
    table.setLocale(Locale{"en", std::nullopt});
    table.setFallbackLocale(Locale{"en", std::nullopt});
    return table;
}

TEST(TextKeys, ComposedKeysKeepTheValueNameAsItIs) {
    using model::AutoStopRecordingTime;
    using model::HXRefreshRate;
    // The value's name is appended without a capital letter: "autoStopRecordingTime" +
    // "oneMinute". The language tables have to spell their keys the same way.
    EXPECT_EQ(autoStopRecordingTimeKey(AutoStopRecordingTime::oneMinute), "autoStopRecordingTimeoneMinute");
    EXPECT_EQ(autoStopRecordingTimeKey(AutoStopRecordingTime::off), "autoStopRecordingTimeoff");
    EXPECT_EQ(refreshRateKey(HXRefreshRate::hz30), "hz30");
    EXPECT_EQ(dateFilterKey("last7days"), "pickDateFilterlast7days");
    // An absent filter is written as "null", not left out.
    EXPECT_EQ(dateFilterKey(std::nullopt), "pickDateFilternull");
    EXPECT_EQ(tuningIssueTitleKey("oversteerEntry"), "tuningRecommendationsoversteerEntry");
    EXPECT_EQ(tuningIssueSubtitleKey("nstLeftWheelLift"), "tuningRecommendationsSubtitlenstLeftWheelLift");
    EXPECT_EQ(languageNameKey("de"), "de");
}

TEST(TextKeys, ACarClassWithoutAKeyIsLabelledClassAndItsCode) {
    const auto table = englishTable();
    EXPECT_EQ(carClassLabel(table, "A"), "Class A");
    EXPECT_EQ(carClassLabel(table, "X"), "Class X");
    // There is no "classGT3" in the table, so the label is put together from "Class" and the code.
    EXPECT_EQ(carClassLabel(table, "GT3"), "Class GT3");
}

TEST(TextKeys, StrategiesAfterTheThirdAreNumberedFromOne) {
    const auto table = englishTable();
    struct Case {
        std::int64_t position;
        const char* title;
    };
    // Positions count from zero: 2 finds the third fixed title, while 3 uses the generic text with
    // index 4. A negative position is not clamped, so -1 gives 0.
    for (const auto& c : {Case{0, "Strategy 1"}, Case{2, "Strategy 3"}, Case{3, "Strategy 4"},
                          Case{11, "Strategy 12"}, Case{-1, "Strategy 0"}}) {
        EXPECT_EQ(strategyTitle(table, c.position), c.title) << c.position;
    }
}

} // namespace
} // namespace halvex::text
