/*
 * Tests the race calculations behind the overlay: average and best laps, tyre wear and life, shift
 * point, laps left in a stint, and when the strategy must be worked out again. The first group
 * runs the live core and the overlay on the same data and expects equal figures, so a change to
 * one side alone fails. The rest set up an OverlayState and call the overlay's functions, most of
 * which return a value, while processTireChange alters the state it is given. Parameterised tables
 * cover the rules with many edge cases.
 */
#include "live/live_aggregates.h"
#include "overlay/overlay_race.h"
#include "support/recording_crash_reporter.h"
#include "support/strategy_stints.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::overlay {
namespace {

using test_support::stint;

using model::GameId;
using model::StrategyTire;
using model::TireType;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Tested beside NaN because infinity passes ordered comparisons: it counts as a positive rise in
// wear and would spoil a mean unless filtered out.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The average lap, the wear rise and the shift points are one rule in both
// processes: the live core's figures over its lap records and the overlay's
// over its own are the same.
struct SharedLapCase {
    std::string name;
    std::vector<std::pair<double, bool>> laps; // time, pit lap
    // One expected value for both sides; 0 stands for no usable average.
    double average;
};

class OneAverageLapRule : public ::testing::TestWithParam<SharedLapCase> {};

// Builds the two kinds of lap record from one list, numbering laps from 1, then passes both to the
// same function name. Checking each against the table value, not against the other, also catches
// an error they share.
TEST_P(OneAverageLapRule, TheLiveCoreAndTheOverlayGiveTheSameAverage) {
    std::vector<live::CompletedLapSummary> liveLaps;
    std::vector<OverlayLapSummary> overlayLaps;
    int number = 0;
    for (const auto& [time, pit] : GetParam().laps) {
        ++number;
        live::CompletedLapSummary liveLap;
        liveLap.lapNumber = number;
        liveLap.lapTime = time;
        liveLap.isPitLap = pit;
        liveLaps.push_back(liveLap);
        overlayLaps.push_back({.lapTime = time, .lapNumber = number, .isPitLap = pit});
    }
    EXPECT_DOUBLE_EQ(live::getAverageLap(liveLaps), GetParam().average);
    EXPECT_DOUBLE_EQ(live::getAverageLap(overlayLaps), GetParam().average);
}

// A lone lap is returned as it is, even a pit lap. Otherwise the pit lap and the lap after it are
// left out, then the first of the rest if others remain. In NaNPitLap the laps 90, NaN (pit), 70,
// 94 leave 90 and 94, and dropping 90 gives 94. A broken lap still in the set makes the result 0.
INSTANTIATE_TEST_SUITE_P(
    Table, OneAverageLapRule,
    ::testing::Values(
        SharedLapCase{"NoLaps", {}, 0.0}, SharedLapCase{"OnePitLap", {{91.0, true}}, 91.0},
        SharedLapCase{"OneNaNLapAlone", {{kNaN, false}}, 0.0},
        SharedLapCase{"OneInfiniteLapAlone", {{kInfinity, false}}, 0.0},
        SharedLapCase{"PitLapAndTheNext", {{91.0, true}, {92.0, false}}, 0.0},
        SharedLapCase{"PitInTheMiddle", {{90.0, false}, {95.0, true}, {99.0, false}}, 90.0},
        SharedLapCase{"FirstDropped", {{90.0, false}, {88.0, false}, {92.0, false}}, 90.0},
        SharedLapCase{"NaNAmongOthers", {{90.0, false}, {kNaN, false}, {92.0, false}}, 0.0},
        SharedLapCase{"InfiniteAmongOthers", {{90.0, false}, {91.0, false}, {kInfinity, false}}, 0.0},
        // The first lap is set aside, a broken one too.
        SharedLapCase{"NaNFirstLapSetAside", {{kNaN, false}, {90.0, false}, {92.0, false}}, 91.0},
        SharedLapCase{"NaNPitLap", {{90.0, false}, {kNaN, true}, {70.0, false}, {94.0, false}}, 94.0}),
    [](const auto& p) { return p.param.name; });

// Only rises count: in {10, 2, 3} the fall of 8 is ignored and 1 remains. For {0, 2, 4, 7} the
// rises are 2, 2 and 3, and the expected 2.5 is the mean without the first one, not 7 / 3. A
// single value has no rise and gives 0.
TEST(OneWearRule, TheLiveCoreAndTheOverlayGiveTheSameRise) {
    struct Case {
        std::vector<double> wear; // the same on all four wheels
        double rise;
    };
    for (const auto& c : {Case{{0.0, 2.0, 4.0, 7.0}, 2.5}, Case{{1.0, 3.0}, 2.0}, Case{{5.0}, 0.0},
                          Case{{0.0, kNaN, 2.0}, 0.0}, Case{{0.0, kInfinity, 2.0}, 0.0},
                          Case{{0.0, 1.0, 3.0, kInfinity}, 2.0}, Case{{10.0, 2.0, 3.0}, 1.0}}) {
        SCOPED_TRACE(::testing::PrintToString(c.wear));
        EXPECT_DOUBLE_EQ(live::averagePositiveDelta(c.wear), c.rise);
        // With equal wheels, dropping the smallest and largest changes nothing, so the result can
        // be compared directly with the rise of one wheel.
        EXPECT_DOUBLE_EQ(computeStintWearPerLap({c.wear, c.wear, c.wear, c.wear}), c.rise);
        // The variable hides the namespace of the same name, but a name before :: is looked up
        // only among namespaces and types, so live::calculateTireWear still resolves.
        live::TyresAndStrategy live;
        live.lapStartWearFrontLeft = live.lapStartWearFrontRight = live.lapStartWearRearLeft =
            live.lapStartWearRearRight = c.wear;
        live::calculateTireWear(live, live::LiveInputs{}, "AWD");
        EXPECT_DOUBLE_EQ(live.tireWearPerLap, c.rise);
    }
    // Four values: the smallest and largest are dropped.
    EXPECT_DOUBLE_EQ(computeStintWearPerLap({std::vector<double>{0, 1, 2}, std::vector<double>{0, 2, 4},
                                             std::vector<double>{0, 3, 6}, std::vector<double>{0, 9, 18}}),
                     2.5);
    // No wheels at all must give 0 and not a division by zero.
    EXPECT_EQ(computeStintWearPerLap({}), 0.0);
}

TEST(OneShiftRule, ThePowerPeakGivesTheSameShiftPointInBoth) {
    OverlayState s;
    s.maxRpm = 8000.0;
    s.rpmAtPeakPower = 7000.0;
    // 7000 + 1.2 % of 8000.
    EXPECT_DOUBLE_EQ(
        live::getAutomaticOptimalShiftRpm(8000.0, {.rpmAtPeakPower = 7000.0, .rpmAtPeakTorque = 0.0}),
        7096.0);
    EXPECT_DOUBLE_EQ(live::getAutomaticOptimalShiftRpm(s.maxRpm, enginePeaks(s)), 7096.0);
    // 7166.96 is 7096 * 1.01, one percent above the shift point, and the ratio is taken against
    // the maximum rpm of 8000.
    EXPECT_NEAR(live::getAutomaticRedlineRatio(s.maxRpm, enginePeaks(s)), 7166.96 / 8000.0, 1e-12);
    // The datagram carries no torque: no torque floor in the overlay.
    EXPECT_EQ(enginePeaks(s).rpmAtPeakTorque, 0.0);
}

// Laps 2 and 3 both took 88.5 and lap 3 wins although it is a pit lap, so pit laps are not
// filtered out here. An empty list gives a default record.
TEST(OverlayRace, BestLapTiesGoToTheLaterLap) {
    const std::vector<OverlayLapSummary> laps{
        {90.0, 1, false}, {88.5, 2, false}, {88.5, 3, true}, {89.0, 4, false}};
    EXPECT_EQ(getBestLapTelemetry(laps), (OverlayLapSummary{88.5, 3, true}));
    EXPECT_EQ(getBestLapTelemetry({}), OverlayLapSummary{});
}

struct StintCase {
    std::string name;
    std::vector<OverlayLapSummary> laps;
    double best;
};

class OverlayBestOfStint : public ::testing::TestWithParam<StintCase> {};

// 77.0 is the session best handed in as a fallback. It is faster than any lap in the table, so a
// result of 77 can only come from that argument.
TEST_P(OverlayBestOfStint, FastestLapAfterTheLastStop) {
    EXPECT_DOUBLE_EQ(getBestLapOfStint(GetParam().laps, 77.0), GetParam().best);
}

// In AfterThePit the 88.0 of lap 1 is faster but belongs to the stint before, so 89.5 is expected.
// With the pit lap newest there is no lap after it, and the best ordinary lap in the list, 88.0,
// is used before the argument. Only when pit laps are all there is does 77.0 come back.
INSTANTIATE_TEST_SUITE_P(
    Table, OverlayBestOfStint,
    ::testing::Values(StintCase{"NoLapsGivesTheSessionBest", {}, 77.0},
                      StintCase{"AfterThePit",
                                {{88.0, 1, false}, {99.0, 2, true}, {90.0, 3, false}, {89.5, 4, false}},
                                89.5},
                      StintCase{"PitIsNewestFallsBackToSession", {{88.0, 1, false}, {99.0, 2, true}}, 88.0},
                      StintCase{"OnlyPitLaps", {{99.0, 1, true}}, 77.0}),
    [](const auto& p) { return p.param.name; });

// Life is (50 - wear) / average wear: (50 - 30) / 2.5 = 8. An unknown wheel key gives 0, the same
// answer as unknown wear.
TEST(OverlayRace, TyreLifeIsLapsUntilHalfWorn) {
    OverlayState s;
    s.avgWear = {2.5, 2.5, 0.0, 2.0};
    s.tireWear = {30.0, 30.0, 10.0, 60.0};
    EXPECT_EQ(getTireLifeForOneTire(s, "FL"), 8);
    EXPECT_EQ(getTireLifeForOneTire(s, "FR"), 8);
    EXPECT_EQ(getTireLifeForOneTire(s, "RL"), 0); // no average wear: unknown
    // (50 - 60) / 2 = -5: a tyre past half worn gives a negative count, which is kept apart from
    // the 0 for unknown.
    EXPECT_EQ(getTireLifeForOneTire(s, "RR"), -5);
    EXPECT_EQ(getTireLifeForOneTire(s, "XX"), 0);
    // The front left average decides for the whole car: once it is 0, the other wheels report 0
    // too, even those with an average of their own.
    s.avgWear[0] = 0.0;
    for (const char* key : {"FL", "FR", "RL", "RR"}) {
        EXPECT_EQ(getTireLifeForOneTire(s, key), 0) << key;
    }
}

// 7.5 % after three laps is 2.5 per lap. The rises between the stored values, 2 and 3.5, would
// average 2.75, so this is not the same sum as averagePositiveDelta.
TEST(OverlayRace, AverageWearIsTheStintsWearPerLap) {
    OverlayState s;
    s.lapEndWear[1] = {2.0, 4.0, 7.5};
    EXPECT_DOUBLE_EQ(getAvgTireWearForOneTire(s, "FR"), 2.5);
    EXPECT_EQ(getAvgTireWearForOneTire(s, "FL"), 0.0);
    EXPECT_EQ(getAvgTireWearForOneTire(s, "front"), 0.0);
}

// Without a plan, or with currentStint beyond it, the answer falls back to tireLapsLeft, 11 here.
// With one, laps are counted to the end of the stint: 12 - 9 = 3, less 1 for F1 25 and less 2 for
// Forza Motorsport.
TEST(OverlayRace, StintLapsLeftCountsPerGame) {
    OverlayState s;
    s.tireLapsLeft = 11;
    EXPECT_EQ(getStratTireLife(s), 11); // no plan
    s.strategy = {stint(TireType::Medium, 12, 12), stint(TireType::Hard, 18)};
    s.lapNumber = 9;
    s.gameId = GameId::forzaMotorsport;
    EXPECT_EQ(getStratTireLife(s), 1);
    s.gameId = GameId::f125;
    EXPECT_EQ(getStratTireLife(s), 2);
    s.currentStint = 1;
    // The last stint has no pit lap, so its end is the sum of the stint lengths, 30, which leaves
    // 20 laps.
    EXPECT_EQ(getStratTireLife(s), 12 + 18 - 9 - 1);
    s.currentStint = 2;
    EXPECT_EQ(getStratTireLife(s), 11);
}

struct RecalcCase {
    std::string name;
    OverlayState state;
    bool recalculate;
};

// A state that breaks none of the recalculation rules: the tyre matches, lap 5 is before the stop
// on lap 12, and 0.9 / 0.05 gives fuel for 18 laps. Each case below starts from a fresh copy.
OverlayState planned() {
    OverlayState s;
    s.startingTire = TireType::Medium;
    s.strategy = {stint(TireType::Medium, 12, 12), stint(TireType::Hard, 18)};
    s.lapNumber = 5;
    s.fuel = 0.9;
    s.fuelPerLap = 0.05;
    return s;
}

// PlanMatches is the control: it shows that the base state alone does not ask for a new plan, so a
// true result in another case comes from what that case changed.
std::vector<RecalcCase> recalcCases() {
    std::vector<RecalcCase> cases;
    cases.push_back({"PlanMatches", planned(), false});
    auto empty = planned();
    empty.strategy.clear();
    cases.push_back({"EmptyPlan", empty, true});
    auto moreStints = planned();
    moreStints.stints = {stint(TireType::Medium, 5, 5), stint(TireType::Hard, 5, 10),
                         stint(TireType::Soft, 5, 15)};
    cases.push_back({"MoreStintsThanPlanned", moreStints, true});
    auto otherTyre = planned();
    otherTyre.startingTire = TireType::Soft;
    cases.push_back({"OtherCompoundFitted", otherTyre, true});
    // The first stint ended on lap 10 where the plan had 12, so the rest of the plan no longer
    // fits.
    auto early = planned();
    early.stints = {stint(TireType::Medium, 10, 10, 3.0), stint(TireType::Hard, 2)};
    early.currentStint = 1;
    early.lapNumber = 12;
    cases.push_back({"StintEndedOffPlan", early, true});
    // Still in the first stint on its pit lap, 12: reaching that lap without stopping is already
    // enough.
    auto late = planned();
    late.lapNumber = 12;
    cases.push_back({"PitLapBehind", late, true});
    // 0.2 / 0.05 is fuel for 4 laps, but the stop is 7 laps away.
    auto thirsty = planned();
    thirsty.fuel = 0.2;
    cases.push_back({"FuelShort", thirsty, true});
    return cases;
}

class OverlayRecalculation : public ::testing::TestWithParam<RecalcCase> {};

TEST_P(OverlayRecalculation, EachRule) {
    test_support::RecordingCrashReporter reporter;
    EXPECT_EQ(ifStrategyNeedsToBeRecalculated(GetParam().state, reporter), GetParam().recalculate);
    // A failure inside the function also returns false, as the test below shows, so this check
    // keeps a reported error from passing as "no new plan needed".
    EXPECT_TRUE(reporter.exceptions().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, OverlayRecalculation, ::testing::ValuesIn(recalcCases()),
                         [](const auto& p) { return p.param.name; });

// With no starting tyre there is nothing to compare with the plan. The function does not throw to
// its caller: it returns false and hands one exception to the reporter.
TEST(OverlayRace, RecalculationWithoutATyreIsFalseAndReported) {
    auto s = planned();
    s.startingTire.reset();
    test_support::RecordingCrashReporter reporter;
    EXPECT_FALSE(ifStrategyNeedsToBeRecalculated(s, reporter));
    EXPECT_EQ(reporter.exceptions().size(), 1u);
}

// A tyre change closes the current stint, moves to the next and clears the wear history. The
// recorded wear, 2.5, comes from the lap-end values and not from the tireWearPerLap of 2.0 set
// above.
TEST(OverlayRace, TyreChangeCompletesThePlannedStint) {
    auto s = planned();
    s.totalLaps = 30;
    s.tireLapsLeft = 7;
    s.tireWearPerLap = 2.0;
    const std::vector<double> wear{0.0, 2.0, 4.0, 7.0};
    s.lapEndWear = {wear, wear, wear, wear};
    processTireChange(s, 11);
    ASSERT_EQ(s.stints.size(), 1u);
    EXPECT_EQ(s.stints[0].pitLap, 11);
    // No earlier stint exists, so the length equals the pit lap.
    EXPECT_EQ(s.stints[0].laps, 11);
    EXPECT_DOUBLE_EQ(s.stints[0].wearPerLap.value_or(0.0), 2.5);
    EXPECT_EQ(s.currentStint, 1);
    // -1 marks the count as unknown until it is worked out for the new tyres; the old 7 must not
    // carry over.
    EXPECT_EQ(s.tireLapsLeft, -1);
    EXPECT_EQ(s.tireWearPerLap, 0.0);
    EXPECT_TRUE(s.lapEndWear[0].empty());

    // Without a race length the stint is not recorded; the wear still restarts.
    auto noRace = planned();
    // planned() sets no total laps, which is what makes this the case without a race length.
    noRace.lapEndWear[0] = wear;
    processTireChange(noRace, 11);
    EXPECT_TRUE(noRace.stints.empty());
    EXPECT_TRUE(noRace.lapEndWear[0].empty());
}

} // namespace
} // namespace halvex::overlay
