/*
 * Tests the calculations that turn live state into what is displayed and planned: shift points,
 * sector colours, the delta, the average lap, tyre wear and life, and the questions around a race
 * plan. Most of them are free functions given plain values or small state structs, so no running
 * core is needed. The race plan tests also pass a scripted planner, which supplies the fitted
 * compound, compound names and pit loss, and a crash reporter that records what was reported.
 * Several of those tests change one state step by step, so the order of their statements matters.
 */
#include "catalog/display_helpers.h"
#include "catalog/shift_profile_vehicle_codec.h"
#include "live/live_aggregates.h"
#include "live/live_race_plan.h"
#include "live/shift_lights.h"
#include "support/lap_completion_fakes.h"
#include "support/recording_crash_reporter.h"
#include "support/strategy_stints.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::live {
namespace {

using test_support::stint;

using model::GameId;
using model::StrategyTire;
using model::TireType;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ---- Shift lights ----

struct ShiftCase {
    std::string name;
    double maxRpm;
    // The power peak comes first, then the torque peak, both in rpm; 0 or an empty value means
    // unknown.
    EnginePeaks peaks;
    double shiftRpm;
    // A share of the maximum rpm, not an rpm value.
    double redlineRatio;
};

void PrintTo(const ShiftCase& c, std::ostream* os) {
    *os << c.name;
}

class AutomaticShift : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(AutomaticShift, FollowsThePeaksWithinTheClamps) {
    const auto& c = GetParam();
    EXPECT_NEAR(getAutomaticOptimalShiftRpm(c.maxRpm, c.peaks), c.shiftRpm, 1e-9);
    EXPECT_NEAR(getAutomaticRedlineRatio(c.maxRpm, c.peaks), c.redlineRatio, 1e-9);
}

// The shift point is the power peak plus 1.2 % of the maximum, that offset held between 70 and 180
// rpm, or 1.08 × the torque peak if higher, and at most 95 % of the maximum. For offsets_floored,
// 1.2 % of 4000 is only 48, so 70 is added: 3270. Its redline of 3270 + 50 = 3320 is 83 % and is
// raised to 84 %, or 3360.
INSTANTIATE_TEST_SUITE_P(
    Engines, AutomaticShift,
    ::testing::Values(
        // 0.86 × 8000; redline max(6880 + 64, 6880 × 1.01) = 6948.8.
        ShiftCase{"no_peaks", 8000.0, {}, 6880.0, 6948.8 / 8000.0},
        // Offset 96 past the power peak, above 1.08 × the torque peak.
        // The redline 6661.96 is raised to 84 % of the maximum.
        ShiftCase{"past_the_power_peak", 8000.0, {6500.0, 5000.0}, 6596.0, 0.84},
        // 7996 and 7560 both above 95 %: 7600.
        ShiftCase{"clamped_high", 8000.0, {7900.0, 7000.0}, 7600.0, 7676.0 / 8000.0},
        // The torque floor: 1.08 × 6000 = 6480 beats 5000 + 96.
        ShiftCase{"torque_floor", 8000.0, {5000.0, 6000.0}, 6480.0, 0.84},
        // A power peak at the maximum counts as none.
        ShiftCase{"peak_at_the_maximum", 8000.0, {8000.0, 0.0}, 6880.0, 6948.8 / 8000.0},
        // 1.2 % of 20000 is capped at 180 (the redline's 120 loses to 1 %).
        ShiftCase{"offsets_capped", 20000.0, {17000.0, 0.0}, 17180.0, 17180.0 * 1.01 / 20000.0},
        // A small engine: the offsets' floors of 70 and 50.
        ShiftCase{"offsets_floored", 4000.0, {3200.0, 0.0}, 3270.0, 3360.0 / 4000.0},
        // Unusable maxima count as 10000.
        ShiftCase{"max_800", 800.0, {}, 8600.0, 8686.0 / 10000.0},
        ShiftCase{"max_nan", kNaN, {}, 8600.0, 8686.0 / 10000.0}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(ShiftProfiles, GearValuesFallBackToTheGeneralShiftPoint) {
    auto profile = model::ShiftProfile::empty();
    profile.maxRPM = 8000.0;
    profile.optimalShift = 0.9;
    profile.optimalGear1 = 7100.0;
    profile.optimalGear10 = 7600.0;
    EXPECT_EQ(getOptimalShiftRpm(profile, 1), 7100.0);
    EXPECT_EQ(getOptimalShiftRpm(profile, 10), 7600.0);
    // Gear 3 exists but has no value of its own, while 0, 11 and -1 have no field at all; each
    // gets 0.9 × 8000 = 7200.
    for (const int gear : {0, 3, 11, -1}) {
        EXPECT_EQ(getOptimalShiftRpm(profile, gear), 7200.0) << "gear " << gear;
    }
}

TEST(ShiftProfiles, AGeneralProfileAppliesEverywhereButHorizon) {
    EXPECT_FALSE(getOptimalShiftProfile(std::nullopt, 1, GameId::f125));

    auto general = model::ShiftProfile::empty();
    // Ordinal 0 marks a profile that belongs to no particular car, so car 77 can use it.
    general.carOrdinal = 0;
    for (const auto game : {GameId::f125, GameId::lmu, GameId::forzaMotorsport, GameId::projectMotorRacing}) {
        EXPECT_TRUE(getOptimalShiftProfile(general, 77, game)) << model::enumName(game);
    }
    EXPECT_FALSE(getOptimalShiftProfile(general, 77, GameId::forzaHorizon5));

    auto own = model::ShiftProfile::empty();
    // The game is encoded together with the car, so the same car number 12 in another game must
    // not match.
    own.carOrdinal = catalog::encodeShiftProfileCarOrdinal(GameId::lmu, 12);
    EXPECT_TRUE(getOptimalShiftProfile(own, 12, GameId::lmu));
    EXPECT_FALSE(getOptimalShiftProfile(own, 13, GameId::lmu));
    EXPECT_FALSE(getOptimalShiftProfile(own, 12, GameId::projectMotorRacing));
}

// ---- Colours, delta, average lap ----

TEST(SectorColor, ComparesWithTheBestThenTheReference) {
    // A best or reference of 0 means there is none.
    struct Case {
        double displayed, reference, best;
        SectorColor color;
    };
    using enum SectorColor;
    // The order of the checks shows here. 30.00 beats a best of 30.10 and is coloured best even
    // though it is slower than the reference. Equalling the best is not beating it, so three times
    // 30.00 is close. Without a usable displayed time or reference the answer is none, even where
    // 30.0 would beat a best of 31.0.
    for (const Case c :
         {Case{30.00, 29.97, 0.0, close}, Case{30.00, 29.90, 0.0, slower}, Case{30.00, 29.90, 30.10, best},
          Case{29.80, 29.90, 29.50, faster}, Case{30.00, 30.00, 30.00, close}, Case{0.0, 29.9, 29.0, none},
          Case{30.0, 0.0, 31.0, none}, Case{kNaN, 29.9, 29.0, none}}) {
        EXPECT_EQ(sectorColor(c.displayed, c.reference, c.best), c.color)
            << c.displayed << " vs " << c.reference << " / " << c.best;
    }
}

// Differences have to be rounded to the millisecond before they are compared with the limit of
// 0.05 s. As a float, 30.05 is about 30.0499992, so the plain difference to 30.00 falls just under
// the limit and would give close instead of slower.
TEST(SectorColor, EdgesFallOnTheMillisecondWhateverThePrecisionOfTheTimes) {
    struct Case {
        double displayed, reference, best;
        SectorColor color;
    };
    using enum SectorColor;
    // The games' sector times often come as single-precision floats.
    const auto f = [](double seconds) { return static_cast<double>(static_cast<float>(seconds)); };
    // Behind the reference, 0.04 is close and 0.05 already slower, while 0.03 ahead is faster, so
    // the close band does not reach equally far both ways. A float 29.9 must not beat a best of
    // 29.9 through its rounding error. An infinite reference gives none, but an infinite best is
    // just ignored.
    for (const Case c :
         {Case{30.00, 30.03, 0.0, faster}, Case{30.04, 30.00, 0.0, close}, Case{30.05, 30.00, 0.0, slower},
          Case{f(30.05), f(30.00), 0.0, slower}, Case{f(30.04), f(30.00), 0.0, close},
          Case{f(90.049), f(90.0), 0.0, close}, Case{f(95.05), 95.0, 0.0, slower},
          Case{29.80, 30.00, 29.90, best}, Case{f(29.9), 29.9, 29.9, close}, Case{30.0, kInf, 29.0, none},
          Case{30.0, 30.1, kInf, faster}}) {
        // Seventeen digits show a double exactly enough to tell a float's 30.05 from the double's.
        EXPECT_EQ(sectorColor(c.displayed, c.reference, c.best), c.color)
            << std::setprecision(17) << c.displayed << " vs " << c.reference << " / " << c.best;
    }
}

TEST(DisplayDelta, IsTheHeldDeltaWhileItIsHeld) {
    LiveState s;
    s.delta.liveDelta = -0.4;
    s.sectors.frozenDelta = 1.2;
    // The held value is already set but not used: the flag decides, not the presence of a value.
    EXPECT_EQ(displayDelta(s), -0.4);
    s.sectors.deltaFrozen = true;
    EXPECT_EQ(displayDelta(s), 1.2);
}

// The flag is stored as isPitLap, the one that takes a lap and its follower out of the average.
CompletedLapSummary lapOf(double time, bool flagged = false) {
    CompletedLapSummary lap;
    lap.lapTime = time;
    lap.isPitLap = flagged;
    return lap;
}

TEST(AverageLap, SkipsAFlaggedLapAndTheLapAfterItAndTheFirstLap) {
    EXPECT_EQ(getAverageLap(std::vector<CompletedLapSummary>{}), 0.0);
    // A single lap is returned as it is, even when flagged, since there is nothing else to
    // average.
    const std::vector one{lapOf(95.0, true)};
    EXPECT_EQ(getAverageLap(one), 95.0);
    // 90, 95 (flagged), 100, 92: 95 and 100 skipped, 90 dropped as the first.
    const std::vector laps{lapOf(90.0), lapOf(95.0, true), lapOf(100.0), lapOf(92.0)};
    EXPECT_EQ(getAverageLap(laps), 92.0);
    // With two clean laps the first is dropped, which leaves 94 and not the mean of 92.
    const std::vector two{lapOf(90.0), lapOf(94.0)};
    EXPECT_EQ(getAverageLap(two), 94.0);
    // Nothing left, or a mean that is no number.
    const std::vector flagged{lapOf(90.0, true), lapOf(91.0)};
    EXPECT_EQ(getAverageLap(flagged), 0.0);
    const std::vector broken{lapOf(90.0), lapOf(kNaN), lapOf(91.0)};
    EXPECT_EQ(getAverageLap(broken), 0.0);
}

// ---- Tyre wear per lap and tyre life ----

TEST(AveragePositiveDelta, CountsTheFirstRiseOnlyWhenItIsTheOnlyOne) {
    struct Case {
        std::vector<double> values;
        double expected;
    };
    // In 0, 5, 6, 8 the rises are 5, 1 and 2; the first is left out and the mean is 1.5. In 10, 2,
    // 3 the fall, as after a tyre change, is no rise, so the 1 is the only one and counts. A NaN
    // or infinite value in the list makes the result 0.
    for (const auto& c : {Case{{0, 2, 4, 6}, 2.0}, Case{{0, 3}, 3.0}, Case{{5, 5}, 0.0}, Case{{4}, 0.0},
                          Case{{0, 5, 6, 8}, 1.5}, Case{{10, 2, 3}, 1.0}, Case{{0, kNaN, 2}, 0.0},
                          Case{{0, kInfinity, 2}, 0.0}}) {
        EXPECT_DOUBLE_EQ(averagePositiveDelta(c.values), c.expected) << ::testing::PrintToString(c.values);
    }
}

struct WearCase {
    std::string name;
    std::string drivetrain;
    // Lap-start wear per wheel (FL, FR, RL, RR) and the live wear.
    std::array<std::vector<double>, 4> laps;
    // In percent and in the same wheel order; it decides the laps left but not the wear per lap.
    std::array<double, 4> live;
    double wearPerLap;
    // Laps until 50 % wear at the current rate: from 40 % at 2 % a lap, (50 - 40) / 2 = 5.
    std::int64_t tireLife;
};

void PrintTo(const WearCase& c, std::ostream* os) {
    *os << c.name;
}

class TireWear : public ::testing::TestWithParam<WearCase> {};

TEST_P(TireWear, FromTheWheelsTheDrivetrainWears) {
    const auto& c = GetParam();
    TyresAndStrategy s;
    s.lapStartWearFrontLeft = c.laps[0];
    s.lapStartWearFrontRight = c.laps[1];
    s.lapStartWearRearLeft = c.laps[2];
    s.lapStartWearRearRight = c.laps[3];
    // A value that no calculation here gives, so finding 99 afterwards proves the life was left
    // untouched.
    s.tireLifeLaps = 99;
    LiveInputs in;
    in.liveTireWearFrontLeft = c.live[0];
    in.liveTireWearFrontRight = c.live[1];
    in.liveTireWearRearLeft = c.live[2];
    in.liveTireWearRearRight = c.live[3];
    calculateTireWear(s, in, c.drivetrain);
    EXPECT_DOUBLE_EQ(s.tireWearPerLap, c.wearPerLap);
    EXPECT_EQ(s.tireLifeLaps, c.tireLife);
}

// Three lap starts give two rises. As the first is left out when there are others, the equal steps
// keep the rate at 2.0 and 1.5.
const std::vector<double> kTwoPerLap{0, 2, 4};
const std::vector<double> kOneAndAHalf{0, 1.5, 3};
const std::vector<double> kNone{5, 5, 5};

INSTANTIATE_TEST_SUITE_P(
    Drivetrains, TireWear,
    ::testing::Values(
        WearCase{"awd", "AWD", {kTwoPerLap, kTwoPerLap, kTwoPerLap, kTwoPerLap}, {40, 40, 40, 40}, 2.0, 5},
        // Worn past 50 %: the life goes negative, truncated toward zero.
        WearCase{"awd_worn_out",
                 "AWD",
                 {kTwoPerLap, kTwoPerLap, kTwoPerLap, kTwoPerLap},
                 {55, 55, 55, 55},
                 2.0,
                 -2},
        // No wheel wears: 0 per lap, the life as it was.
        WearCase{"awd_no_wear", "AWD", {kNone, kNone, kNone, kNone}, {5, 5, 5, 5}, 0.0, 99},
        // RWD without rear wear takes the front's rate, and the front's
        // current wear (20 %), not the rear's (44 %).
        WearCase{
            "rwd_front_only", "RWD", {kOneAndAHalf, kOneAndAHalf, kNone, kNone}, {20, 20, 44, 44}, 1.5, 20},
        WearCase{
            "rwd", "RWD", {kOneAndAHalf, kOneAndAHalf, kTwoPerLap, kTwoPerLap}, {20, 20, 30, 30}, 2.0, 10},
        WearCase{
            "fwd", "FWD", {kOneAndAHalf, kOneAndAHalf, kTwoPerLap, kTwoPerLap}, {20, 20, 30, 30}, 1.5, 20},
        // Another text: the faster-wearing axle.
        WearCase{"unknown_takes_the_faster_axle",
                 "",
                 {kOneAndAHalf, kOneAndAHalf, kTwoPerLap, kTwoPerLap},
                 {20, 20, 30, 30},
                 2.0,
                 10},
        // AWD's tyre life is counted on the mean wear of all four wheels (10 %).
        WearCase{"one_wheel_wears", "AWD", {kTwoPerLap, kNone, kNone, kNone}, {40, 0, 0, 0}, 2.0, 20}),
    [](const auto& testCase) { return testCase.param.name; });

// The rear-right list is left empty. Both results must keep their earlier values, even though the
// other three wheels have enough data for a rate.
TEST(TireWearNeedsEveryList, AnEmptyListChangesNothing) {
    TyresAndStrategy s;
    s.lapStartWearFrontLeft = {0, 2, 4};
    s.lapStartWearFrontRight = {0, 2, 4};
    s.lapStartWearRearLeft = {0, 2, 4};
    s.tireWearPerLap = 3.0;
    s.tireLifeLaps = 7;
    calculateTireWear(s, LiveInputs{}, "AWD");
    EXPECT_EQ(s.tireWearPerLap, 3.0);
    EXPECT_EQ(s.tireLifeLaps, 7);
}

// ---- The race plan's questions ----

TEST(RacePlan, NeedsRecalculatingWhenThePlanNoLongerMatches) {
    halvex::testing::ScriptedStrategyPlanner planner;
    test_support::RecordingCrashReporter reporter;
    // Each stint gives its tyre, its length in laps and, except for the last, the lap of its stop:
    // 14, then 14 + 16 = 30, and the race ends on lap 40.
    const auto plan = std::vector<StrategyTire>{stint(TireType::Medium, 14, 14),
                                                stint(TireType::Hard, 16, 30), stint(TireType::Soft, 10)};
    // Medium is passed as the starting tyre in each of these questions; the planner's answer is
    // changed between them to put another compound on the car.
    const auto needs = [&](const TyresAndStrategy& s, std::int64_t lap, double fuel) {
        return ifStrategyNeedsToBeRecalculated(s, lap, fuel, TireType::Medium, planner, reporter);
    };
    TyresAndStrategy s;
    EXPECT_TRUE(needs(s, 5, 50.0)); // no plan

    s.currentStrategy = plan;
    // From lap 5 to the stop on lap 14 are 9 laps, which need 18 units of fuel. 50 is therefore
    // plenty, and lap, tyre and stops fit the plan as well.
    s.fuelPerLap = 2.0;
    EXPECT_FALSE(needs(s, 5, 50.0));
    EXPECT_TRUE(needs(s, 15, 50.0)); // past the planned stop
    EXPECT_TRUE(needs(s, 5, 17.0));  // 9 laps to the stop need 18
    planner.fittedCompound = TireType::Soft;
    // The first stint is driven exactly as planned here, so the fitted compound is the only thing
    // that can cause a re-plan at index 1.
    s.tiresUsed = {stint(TireType::Medium, 14)};
    s.currentStrategyIndex = 1;
    EXPECT_TRUE(needs(s, 20, 50.0)); // Soft on the car, Hard planned
    planner.fittedCompound = TireType::Hard;
    EXPECT_FALSE(needs(s, 20, 50.0));

    // The first stint went to lap 13 instead of 14.
    s.tiresUsed = {stint(TireType::Medium, 13), stint(TireType::Hard, 17)};
    // In the last stint the planned tyre is Soft. With that on the car and fuel enough to lap 40,
    // only the stop one lap early is left to trigger the re-plan.
    s.currentStrategyIndex = 2;
    planner.fittedCompound = TireType::Soft;
    EXPECT_TRUE(needs(s, 35, 50.0));
    // Driven as planned: stops after laps 14 and 30.
    s.tiresUsed = {stint(TireType::Medium, 14), stint(TireType::Hard, 16)};
    EXPECT_FALSE(needs(s, 35, 50.0));
    // More stints driven than planned.
    s.tiresUsed.push_back(stint(TireType::Soft, 3));
    s.tiresUsed.push_back(stint(TireType::Soft, 1));
    // Four stints driven against three planned: the comparison must not read past the end of the
    // plan.
    EXPECT_TRUE(needs(s, 39, 50.0));
    // The questions so far had the data they needed, so nothing may have been reported before the
    // failing case below.
    EXPECT_TRUE(reporter.exceptions().empty());

    // No stint driven and no starting tyre: reported, and no re-plan.
    TyresAndStrategy unknown;
    unknown.currentStrategy = plan;
    EXPECT_FALSE(ifStrategyNeedsToBeRecalculated(unknown, 5, 50.0, std::nullopt, planner, reporter));
    EXPECT_EQ(reporter.reportsWith("liveStrategy", "operation", "ifStrategyNeedsToBeRecalculated"), 1u);
}

TEST(RacePlan, TyreLifeIsTheLapsToTheStintsStop) {
    TyresAndStrategy s;
    s.tireLifeLaps = 12;
    // Index 0 stops after lap 14, so lap 5 leaves 9.
    EXPECT_EQ(getStratTireLife(s, 5), 12); // no plan: the measured life
    s.currentStrategy = {stint(TireType::Medium, 14, 14), stint(TireType::Hard, 16, 30),
                         stint(TireType::Soft, 10)};
    EXPECT_EQ(getStratTireLife(s, 5), 9);
    // The last stint has no stop lap. Its end is the sum of the stint lengths, 14 + 16 + 10 = 40.
    s.currentStrategyIndex = 2;
    EXPECT_EQ(getStratTireLife(s, 33), 40 - 33);
    // One past the last stint of the plan: the measured life of 12 is used again instead of
    // reading beyond the vector.
    s.currentStrategyIndex = 3;
    EXPECT_EQ(getStratTireLife(s, 33), 12);
}

TEST(RacePlan, TheRequestCarriesTheRaceAsMeasured) {
    halvex::testing::ScriptedStrategyPlanner planner;
    // The names are matched whatever their case; wet does not appear among the allowed compounds
    // of the request.
    planner.compoundNames = {"soft", "HARD", "wet"};
    test_support::RecordingCrashReporter reporter;
    TyresAndStrategy s;
    s.tireWearPerLap = 3.0;
    s.fuelPerLap = 2.2;
    // These facts are changed and reused further down, so later requests build on lapsSinceReset =
    // 2.
    ReplanFacts facts{.currentLapNumber = 6,
                      .lapsSinceReset = 1,
                      .averageLapTime = 92.0,
                      .trackOrdinal = 530,
                      .sessionGame = GameId::forzaMotorsport,
                      .startingTire = TireType::Soft,
                      .totalLaps = 25,
                      .liveFuel = 60.0};

    // One lap since the reset: the track's fixed pit time, no measured loss.
    auto request = replanRequest(s, facts, planner, reporter);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->pitLossSeconds, catalog::getTrackPitStopTime(530, GameId::forzaMotorsport));
    // The planner must not even be asked for a measured loss while there is just one lap to
    // measure from.
    EXPECT_EQ(planner.pitLossQuestions, 0);
    EXPECT_EQ(request->allowedCompounds, (std::vector{TireType::Soft, TireType::Hard}));
    EXPECT_EQ(request->fittedCompound, TireType::Soft);
    // 3 % on Soft is 2 % on Medium.
    EXPECT_DOUBLE_EQ(request->mediumWearPerLap, 2.0);
    // No stint has been driven yet, so all 6 laps belong to the current one.
    EXPECT_EQ(request->currentStint.laps, 6);
    EXPECT_EQ(request->fuelPerLap, 2.2);

    // Two laps: the measured loss, rounded (92 × 0.25 = 23).
    facts.lapsSinceReset = 2;
    request = replanRequest(s, facts, planner, reporter);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->pitLossSeconds, 23);

    // With a plan, its base compounds and its stint's target wear.
    s.currentStrategy = {stint(TireType::OneStintSoft, 10, 10, 4.5), stint(TireType::Hard, 15)};
    s.tiresUsed = {};
    planner.fittedCompound = TireType::Medium; // the plan no longer fits
    s.tiresUsed = {stint(TireType::Soft, 2)};
    request = replanRequest(s, facts, planner, reporter);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->allowedCompounds, (std::vector{TireType::Soft, TireType::Hard}));
    EXPECT_DOUBLE_EQ(request->mediumWearPerLap, 3.0);
    // Lap 6 less the 2 laps of the stint already driven.
    EXPECT_EQ(request->currentStint.laps, 4);
    EXPECT_EQ(request->stintsDriven, s.tiresUsed);

    // Gates: lap 2, no wear, no starting tyre, a race of one lap.
    TyresAndStrategy fresh;
    fresh.tireWearPerLap = 3.0;
    // Lambdas that capture nothing convert to plain function pointers, which lets them share one
    // table.
    const std::vector<std::pair<const char*, void (*)(ReplanFacts&)>> gates{
        {"lap_two", [](ReplanFacts& f) { f.currentLapNumber = 2; }},
        {"no_starting_tyre", [](ReplanFacts& f) { f.startingTire.reset(); }},
        {"one_lap_race", [](ReplanFacts& f) { f.totalLaps = 1; }},
        {"out_lap", [](ReplanFacts& f) { f.completedOutLap = true; }},
    };
    for (const auto& [name, gate] : gates) {
        // A new copy for each gate, so that exactly one fact differs from those that gave a
        // request above.
        auto gated = facts;
        gate(gated);
        EXPECT_FALSE(replanRequest(fresh, gated, planner, reporter)) << name;
    }
    // Done last and on the state itself, because wear is not one of the facts: without a wear rate
    // there is nothing to plan with.
    fresh.tireWearPerLap = 0.0;
    EXPECT_FALSE(replanRequest(fresh, facts, planner, reporter));
}

} // namespace
} // namespace halvex::live
