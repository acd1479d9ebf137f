/*
 * Pins down the figures the planner builds on: how wear converts between compounds, how many laps
 * a tyre lasts, the pace of each compound and the time of a stint lap by lap. Most cases are
 * tables of inputs with a result worked out by hand. The tables meet at the cliff, the wear limit
 * of a compound after which its laps cost more; the last tests replace that limit with a list of
 * wear steps.
 */
#include "strategy/tire_model.h"
#include "support/failing_crash_reporter.h"
#include "support/recording_crash_reporter.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::strategy {
namespace {

using T = TireType;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(TireModel, BaseCompoundGroupsTheOneStintValues) {
    EXPECT_EQ(normalizeCompound(T::Soft), T::Soft);
    EXPECT_EQ(normalizeCompound(T::OneStintSoft), T::Soft);
    EXPECT_EQ(normalizeCompound(T::Medium), T::Medium);
    EXPECT_EQ(normalizeCompound(T::OneStintMedium), T::Medium);
    EXPECT_EQ(normalizeCompound(T::Hard), T::Hard);
    EXPECT_EQ(normalizeCompound(T::OneStintHard), T::Hard);
}

TEST(TireModel, NamesReadIgnoringCase) {
    EXPECT_EQ(tireTypeFromName("SOFT"), T::Soft);
    EXPECT_EQ(tireTypeFromName("onestinthard"), T::OneStintHard);
    EXPECT_EQ(tireTypeFromName("Medium"), T::Medium);
    EXPECT_EQ(tireTypeFromName(""), std::nullopt);
    EXPECT_EQ(tireTypeFromName("Wet"), std::nullopt);
    EXPECT_EQ(tireTypeFromName("Soft "), std::nullopt);
}

struct WearCase {
    T source;
    T target;
    double wear;
    double expected;
};

TEST(TireModel, WearConvertsThroughTheMediumFigure) {
    // A conversion goes to the Medium figure first and from there to the target: Soft at 3.0742 is
    // 2.0 on Medium. A one-stint source skips the first half, so its 2.0 is taken as a Medium
    // figure and only the step to Soft multiplies it. The brackets keep the order of the
    // operations, which affects the last digits.
    const std::vector<WearCase> cases{
        {T::Soft, T::Hard, 1.0, (1.0 / 1.5371) / 1.3946},
        {T::Hard, T::Soft, 1.0, (1.0 * 1.3946) * 1.5371},
        {T::Soft, T::Medium, 3.0742, 3.0742 / 1.5371},
        {T::Medium, T::Hard, 2.0, 2.0 / 1.3946},
        // One-stint values neither convert from nor to anything but themselves.
        {T::Soft, T::OneStintMedium, 2.0, 2.0},
        {T::OneStintSoft, T::Soft, 2.0, 2.0 * 1.5371},
        {T::OneStintHard, T::Medium, 2.0, 2.0},
        {T::OneStintSoft, T::OneStintSoft, 2.0, 2.0},
        {T::Hard, T::Hard, 1.7, 1.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(model::enumName(c.source)) + " -> " +
                     std::string(model::enumName(c.target)));
        EXPECT_DOUBLE_EQ(getTireWearPerLap(c.source, c.target, c.wear), c.expected);
    }
}

TEST(TireModel, TargetWearNeedsTheStintsWearFigure) {
    StrategyTire stint;
    stint.tire = T::Soft;
    // Without a measured wear there is nothing to convert, and the answer is empty instead of 0,
    // which would read as a tyre that does not wear.
    EXPECT_EQ(getTargetTireWear(stint, T::Medium), std::nullopt);
    stint.wearPerLap = 3.0742;
    EXPECT_DOUBLE_EQ(*getTargetTireWear(stint, T::Medium), 2.0);
}

struct LifeCase {
    const char* name;
    bool minimum;
    bool extended;
    double wear;
    int expected;
};

TEST(TireModel, TireLifeByNameAndWearLimit) {
    // The life is a wear limit divided by the wear per lap, rounded down: 71 / 2.0 is 35.5, so 35
    // laps. The comments give the limits; the minimum and extended flags select which one applies.
    // Wear of 0, below 0 or NaN gives one lap, and so does 100 %, where the division alone would
    // round down to 0.
    const std::vector<LifeCase> cases{
        {"Soft", false, true, 2.0, 35},   // 71
        {"Soft", false, false, 2.0, 31},  // 62.59
        {"Medium", false, true, 2.0, 32}, // 65
        {"Medium", false, false, 2.0, 28}, {"Hard", false, true, 1.4341, 45},
        {"Medium", true, false, 2.0, 25}, // 50
        {"Hard", true, false, 2.0, 26},   // 52
        {"Soft", true, true, 2.0, 22},    // 45, the extended flag ignored
        {"soft", false, false, 2.0, 27},  // names are case-sensitive: 54.57
        {"Soft", false, false, 0.0, 1},    {"Soft", false, false, -1.0, 1},
        {"Soft", false, false, kNaN, 1},   {"Soft", false, false, 100.0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.wear));
        EXPECT_EQ(getTireLife(c.name, c.minimum, c.extended, c.wear, test_support::failOnReport()),
                  c.expected);
    }
}

TEST(TireModel, TireLifeThatIsNoNumberIsReportedAsOneLap) {
    test_support::RecordingCrashReporter reporter;
    // Dividing by a number this small overflows to infinity, which has no lap count. The answer
    // falls back to one lap and the reporter hears of it.
    EXPECT_EQ(getTireLife("Soft", false, true, 1e-320, reporter), 1);
    EXPECT_EQ(reporter.exceptions().size(), 1u);
    // A tiny but representable wear saturates instead.
    EXPECT_EQ(getTireLife("Soft", false, true, 1e-12, reporter), std::numeric_limits<int>::max());
    // Still one: 71 / 1e-12 is far above the int range but finite, so it is capped without a
    // report.
    EXPECT_EQ(reporter.exceptions().size(), 1u);
}

TEST(TireModel, PaceMapFollowsTheReferenceCompound) {
    // The first three values are the Soft, Medium and Hard laps, the other three their laps past
    // the cliff. Soft is 0.8 s faster than Medium and Hard 0.5 s slower; past the cliff they lose
    // 2, 3 and 4 s on their own normal lap.
    EXPECT_EQ(buildTirePace(T::Medium, 90.0), (TirePace{89.2, 90.0, 90.5, 91.2, 93.0, 94.5}));
    const TirePace soft = buildTirePace(T::OneStintSoft, 90.0);
    EXPECT_DOUBLE_EQ(soft.soft, 90.0);
    EXPECT_DOUBLE_EQ(soft.medium, 90.8);
    EXPECT_DOUBLE_EQ(soft.hard, 91.3);
    const TirePace hard = buildTirePace(T::Hard, 90.0);
    // With Hard as the reference the 90 s belong to Hard, and the gaps are counted back from
    // there: Medium 90 - 0.5 = 89.5, Soft 89.5 - 0.8 = 88.7.
    EXPECT_DOUBLE_EQ(hard.soft, 88.7);
    EXPECT_DOUBLE_EQ(hard.medium, 89.5);
    EXPECT_DOUBLE_EQ(hard.hard, 90.0);
    EXPECT_DOUBLE_EQ(hard.hardCliff, 94.0);
    EXPECT_DOUBLE_EQ(hard.lap(T::OneStintHard), 90.0);
    // One-stint values read the figures of their base compound: 88.7 s for Soft plus its 2 s past
    // the cliff.
    EXPECT_DOUBLE_EQ(hard.cliffLap(T::OneStintSoft), 90.7);
}

StintTimeOptions cliffLimit(double percent) {
    StintTimeOptions options;
    options.cliffLimitPercent = percent;
    return options;
}

StintTimeOptions degradation(double factor) {
    StintTimeOptions options;
    options.preCliffDegradationFactor = factor;
    return options;
}

StintTimeOptions wearSteps(std::vector<WearCliffStep> steps) {
    StintTimeOptions options;
    options.wearCliffSteps = std::move(steps);
    return options;
}

struct StintCase {
    const char* what;
    std::optional<double> cliffLap;
    T tire;
    int laps;
    double lapTime;
    double wear;
    StintTimeOptions options;
    double expected;
};

TEST(TireModel, StintTimeLapByLap) {
    // Soft at 10 % a lap has six laps before the cliff, 540 s; the seventh costs 95.1 s, which
    // makes 635.1. A limit of 15 % leaves one normal lap, so the second already costs 95.1. With
    // the degradation factor, the extra 0.72 s is 0.12 times the 6 % worn off in three laps. A lap
    // time of 0 or less is replaced by the cliff lap time if that is above 0; otherwise the stint
    // takes no time.
    const std::vector<StintCase> cases{
        {"no wear", std::nullopt, T::Medium, 10, 90.0, 0.0, {}, 900.0},
        {"no laps", 93.0, T::Medium, 0, 90.0, 2.0, {}, 0.0},
        // Cliff lap floor(64.59 / 10) = 6: lap 7 is the first past it.
        {"up to the cliff", 92.0, T::Soft, 6, 90.0, 10.0, {}, 540.0},
        {"one lap past the cliff", 92.0, T::Soft, 7, 90.0, 10.0, {}, 635.1},
        {"two laps past the cliff", 92.0, T::Soft, 8, 90.0, 10.0, {}, 731.2291922325653},
        {"past the cliff without a cliff lap time",
         std::nullopt,
         T::Soft,
         8,
         90.0,
         10.0,
         {},
         732.2291922325653},
        {"one-stint compounds use their base's cliff", 92.0, T::OneStintSoft, 7, 90.0, 10.0, {}, 635.1},
        {"own cliff limit", 92.0, T::Soft, 2, 90.0, 10.0, cliffLimit(15.0), 90.0 + 95.1},
        {"pre-cliff degradation", std::nullopt, T::Medium, 3, 90.0, 2.0, degradation(0.12), 270.72},
        {"degradation needs wear", std::nullopt, T::Medium, 3, 90.0, 0.0, degradation(0.12), 270.0},
        // Wear set to reach the cliff on the last lap: 37 × (56.04 / 37) rounds
        // above 56.04 and must not cost the cliff penalty.
        {"cliff reached on the last lap", 93.0, T::Medium, 37, 90.0, 56.04 / 37, {}, 3330.0},
        {"cliff reached on the last lap, Hard", 94.5, T::Hard, 3, 90.5, 54.57 / 3, {}, 271.5},
        {"no lap time and no cliff lap time", std::nullopt, T::Medium, 5, 0.0, 2.0, {}, 0.0},
        {"no lap time: the cliff lap time stands in", 93.0, T::Medium, 2, -1.0, 0.0, {}, 186.0},
        {"no lap time and a cliff lap time of 0", 0.0, T::Medium, 2, 0.0, 0.0, {}, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(stintTimeWithCliff(c.cliffLap, c.tire, c.laps, c.lapTime, c.wear, c.options),
                         c.expected);
    }
}

TEST(TireModel, WearStepsRampInOverOnePercent) {
    const std::vector<WearCliffStep> steps{{47.0, 1.0}, {35.0, 0.5}}; // sorted by the model
    // A step takes effect gradually over the percent after its threshold: 35.5 % is halfway into
    // the 0.5 s step and costs 0.25 s. A higher step replaces the one below and does not add to
    // it, so the ramp at 47 % runs from 0.5 to 1.0 s, with 0.75 s halfway.
    const std::vector<std::pair<double, double>> cases{
        {34.9, 0.0}, {35.0, 0.0},  {35.5, 0.25}, {40.0, 0.5},
        {47.0, 0.5}, {47.5, 0.75}, {48.0, 1.0},  {80.0, 1.0},
    };
    for (const auto& [wear, penalty] : cases) {
        SCOPED_TRACE(wear);
        // One lap at this wear; the steps replace the cliff, so 80 % costs no cliff penalty.
        EXPECT_DOUBLE_EQ(stintTimeWithCliff(93.0, T::Medium, 1, 90.0, wear, wearSteps(steps)),
                         90.0 + penalty);
    }
}

TEST(TireModel, UnusableWearStepsAreIgnored) {
    // A threshold must be finite and above 0, and a penalty a number that is not negative. Four of
    // these steps break that rule and just the one at 30 % remains.
    const std::vector<WearCliffStep> steps{
        {0.0, 5.0}, {10.0, kNaN}, {20.0, -1.0}, {std::numeric_limits<double>::infinity(), 1.0}, {30.0, 0.5}};
    // Below the remaining step nothing is added. Had the step with the NaN penalty been kept, the
    // result would be NaN.
    EXPECT_DOUBLE_EQ(stintTimeWithCliff(93.0, T::Medium, 1, 90.0, 29.0, wearSteps(steps)), 90.0);
    EXPECT_DOUBLE_EQ(stintTimeWithCliff(93.0, T::Medium, 1, 90.0, 31.0, wearSteps(steps)), 90.5);
    // With every step dropped the cliff applies again: 60 % is past Medium's 56.04.
    const std::vector<WearCliffStep> unusable{{0.0, 5.0}};
    // At 60 % a lap the first lap is already past the cliff, so it takes 97.25 s.
    EXPECT_DOUBLE_EQ(stintTimeWithCliff(93.0, T::Medium, 1, 90.0, 60.0, wearSteps(unusable)),
                     93.0 + 3.0 + 1.25);
}

} // namespace
} // namespace halvex::strategy
