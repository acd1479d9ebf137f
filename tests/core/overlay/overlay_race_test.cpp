#include "overlay/overlay_race.h"
#include "support/recording_crash_reporter.h"
#include "support/strategy_stints.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::overlay {
namespace {

using test_support::stint;

using model::GameId;
using model::StrategyTire;
using model::TireType;

struct AverageCase {
    std::string name;
    std::vector<OverlayLapSummary> laps;
    double average;
};

class OverlayAverageLap : public ::testing::TestWithParam<AverageCase> {};

TEST_P(OverlayAverageLap, LeavesOutPitLapsAndTheOutLap) {
    EXPECT_DOUBLE_EQ(getAverageLap(GetParam().laps), GetParam().average);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OverlayAverageLap,
    ::testing::Values(
        AverageCase{"NoLaps", {}, 0.0}, AverageCase{"OnePitLap", {{91.0, 1, true}}, 91.0},
        AverageCase{"PitLapAndTheNext", {{91.0, 1, true}, {92.0, 2, false}}, 0.0},
        AverageCase{"PitInTheMiddle", {{90.0, 1, false}, {95.0, 2, true}, {99.0, 3, false}}, 90.0},
        AverageCase{"FirstDropped", {{90.0, 1, false}, {88.0, 2, false}, {92.0, 3, false}}, 90.0}),
    [](const auto& p) { return p.param.name; });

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

TEST_P(OverlayBestOfStint, FastestLapAfterTheLastStop) {
    EXPECT_DOUBLE_EQ(getBestLapOfStint(GetParam().laps, 77.0), GetParam().best);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OverlayBestOfStint,
    ::testing::Values(StintCase{"NoLapsGivesTheSessionBest", {}, 77.0},
                      StintCase{"AfterThePit",
                                {{88.0, 1, false}, {99.0, 2, true}, {90.0, 3, false}, {89.5, 4, false}},
                                89.5},
                      StintCase{"PitIsNewestFallsBackToSession", {{88.0, 1, false}, {99.0, 2, true}}, 88.0},
                      StintCase{"OnlyPitLaps", {{99.0, 1, true}}, 77.0}),
    [](const auto& p) { return p.param.name; });

TEST(OverlayRace, TyreLifeIsLapsUntilHalfWorn) {
    OverlayState s;
    s.avgWear = {2.5, 2.5, 0.0, 2.0};
    s.tireWear = {30.0, 30.0, 10.0, 60.0};
    EXPECT_EQ(getTireLifeForOneTire(s, "FL"), 8);
    EXPECT_EQ(getTireLifeForOneTire(s, "FR"), 8);
    EXPECT_EQ(getTireLifeForOneTire(s, "RL"), 0); // no average wear: unknown
    EXPECT_EQ(getTireLifeForOneTire(s, "RR"), -5);
    EXPECT_EQ(getTireLifeForOneTire(s, "XX"), 0);
    s.avgWear[0] = 0.0;
    for (const char* key : {"FL", "FR", "RL", "RR"}) {
        EXPECT_EQ(getTireLifeForOneTire(s, key), 0) << key;
    }
}

TEST(OverlayRace, AverageWearIsTheStintsWearPerLap) {
    OverlayState s;
    s.lapEndWear[1] = {2.0, 4.0, 7.5};
    EXPECT_DOUBLE_EQ(getAvgTireWearForOneTire(s, "FR"), 2.5);
    EXPECT_EQ(getAvgTireWearForOneTire(s, "FL"), 0.0);
    EXPECT_EQ(getAvgTireWearForOneTire(s, "front"), 0.0);
}

TEST(OverlayRace, StintWearSetsTheFirstStepAside) {
    const std::vector<double> wear{0.0, 2.0, 4.0, 7.0};
    EXPECT_DOUBLE_EQ(averagePositiveDelta(wear), 2.5);
    EXPECT_DOUBLE_EQ(computeStintWearPerLap({wear, wear, wear, wear}), 2.5);
    EXPECT_DOUBLE_EQ(averagePositiveDelta(std::vector<double>{1.0, 3.0}), 2.0); // the only step counts
    EXPECT_EQ(averagePositiveDelta(std::vector<double>{5.0}), 0.0);
    // Four values: the smallest and largest are dropped.
    EXPECT_DOUBLE_EQ(computeStintWearPerLap({std::vector<double>{0, 1, 2}, std::vector<double>{0, 2, 4},
                                             std::vector<double>{0, 3, 6}, std::vector<double>{0, 9, 18}}),
                     2.5);
    EXPECT_EQ(computeStintWearPerLap({}), 0.0);
}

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
    EXPECT_EQ(getStratTireLife(s), 12 + 18 - 9 - 1);
    s.currentStint = 2;
    EXPECT_EQ(getStratTireLife(s), 11);
}

struct RecalcCase {
    std::string name;
    OverlayState state;
    bool recalculate;
};

OverlayState planned() {
    OverlayState s;
    s.startingTire = TireType::Medium;
    s.strategy = {stint(TireType::Medium, 12, 12), stint(TireType::Hard, 18)};
    s.lapNumber = 5;
    s.fuel = 0.9;
    s.fuelPerLap = 0.05;
    return s;
}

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
    auto early = planned();
    early.stints = {stint(TireType::Medium, 10, 10, 3.0), stint(TireType::Hard, 2)};
    early.currentStint = 1;
    early.lapNumber = 12;
    cases.push_back({"StintEndedOffPlan", early, true});
    auto late = planned();
    late.lapNumber = 12;
    cases.push_back({"PitLapBehind", late, true});
    auto thirsty = planned();
    thirsty.fuel = 0.2;
    cases.push_back({"FuelShort", thirsty, true});
    return cases;
}

class OverlayRecalculation : public ::testing::TestWithParam<RecalcCase> {};

TEST_P(OverlayRecalculation, EachRule) {
    test_support::RecordingCrashReporter reporter;
    EXPECT_EQ(ifStrategyNeedsToBeRecalculated(GetParam().state, reporter), GetParam().recalculate);
    EXPECT_TRUE(reporter.exceptions().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, OverlayRecalculation, ::testing::ValuesIn(recalcCases()),
                         [](const auto& p) { return p.param.name; });

TEST(OverlayRace, RecalculationWithoutATyreIsFalseAndReported) {
    auto s = planned();
    s.startingTire.reset();
    test_support::RecordingCrashReporter reporter;
    EXPECT_FALSE(ifStrategyNeedsToBeRecalculated(s, reporter));
    EXPECT_EQ(reporter.exceptions().size(), 1u);
}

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
    EXPECT_EQ(s.stints[0].laps, 11);
    EXPECT_DOUBLE_EQ(s.stints[0].wearPerLap.value_or(0.0), 2.5);
    EXPECT_EQ(s.currentStint, 1);
    EXPECT_EQ(s.tireLapsLeft, -1);
    EXPECT_EQ(s.tireWearPerLap, 0.0);
    EXPECT_TRUE(s.lapEndWear[0].empty());

    // Without a race length the stint is not recorded; the wear still restarts.
    auto noRace = planned();
    noRace.lapEndWear[0] = wear;
    processTireChange(noRace, 11);
    EXPECT_TRUE(noRace.stints.empty());
    EXPECT_TRUE(noRace.lapEndWear[0].empty());
}

TEST(OverlayRace, AutomaticShiftPoints) {
    for (const double max : {0.0, 800.0, std::numeric_limits<double>::infinity(), 10000.0}) {
        EXPECT_DOUBLE_EQ(getAutomaticOptimalShiftRpm(max, 0.0), 8600.0) << max;
        EXPECT_NEAR(getAutomaticRedlineRatio(max, 0.0), 0.8686, 1e-12) << max;
    }
    // Peak power at 7000 of 8000: 7000 + 96.
    EXPECT_DOUBLE_EQ(getAutomaticOptimalShiftRpm(8000.0, 7000.0), 7096.0);
    EXPECT_NEAR(getAutomaticRedlineRatio(8000.0, 7000.0), 7166.96 / 8000.0, 1e-12);
    // No torque floor in the overlay: peak power unknown gives 0.86 of max.
    EXPECT_DOUBLE_EQ(getAutomaticOptimalShiftRpm(8000.0, 0.0), 6880.0);
}

} // namespace
} // namespace halvex::overlay
