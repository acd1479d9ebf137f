#include "strategy/live_strategy.h"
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

StrategyTire stint(T tire, int laps, std::optional<int> pitLap = std::nullopt,
                   std::optional<double> wearPerLap = std::nullopt) {
    StrategyTire s;
    s.tire = tire;
    s.laps = laps;
    s.pitLap = pitLap;
    s.wearPerLap = wearPerLap;
    return s;
}

// A 30-lap race on Hard from the start, 12 laps driven at 1.4341 % a lap
// (2.0 as on Medium), 90 s laps, 25 s stops, no fuel limit.
LiveStrategyInput hardStart() {
    LiveStrategyInput input;
    input.pitLossSeconds = 25;
    input.totalLaps = 30;
    input.fittedCompound = T::Hard;
    input.currentStint = stint(T::Hard, 12, std::nullopt, 1.4341);
    input.currentLap = 12;
    input.averageLapSeconds = 90.0;
    input.mediumWearPerLap = 2.0;
    input.fuelPerLap = 0.0;
    return input;
}

double planTime(const LiveStrategyInput& input, const Plan& plan) {
    return calculateStrategyTime(plan, buildTirePace(input.fittedCompound, input.averageLapSeconds),
                                 input.pitLossSeconds);
}

TEST(LiveStrategy, ExtendsTheCurrentStintOrPitsForTheFastestFinish) {
    const auto input = hardStart();
    const auto plans = getRealTimeStrategy(input, test_support::failOnReport());
    ASSERT_EQ(plans.size(), 3u);
    EXPECT_EQ(plans[0], (Plan{stint(T::Hard, 30, std::nullopt, 1.4341)}));
    EXPECT_EQ(plans[1], (Plan{stint(T::Hard, 12, 12, 1.4341), stint(T::Soft, 18)}));
    EXPECT_EQ(plans[2], (Plan{stint(T::Hard, 12, 12, 1.4341), stint(T::Medium, 18)}));
    EXPECT_NEAR(planTime(input, plans[0]), 2700.0, 1e-9);
    EXPECT_NEAR(planTime(input, plans[1]), 2701.6, 1e-9);
    EXPECT_NEAR(planTime(input, plans[2]), 2716.0, 1e-9);
}

TEST(LiveStrategy, PlansStartWithTheStintsDriven) {
    auto input = hardStart();
    input.totalLaps = 60;
    input.stintsDriven = {stint(T::Soft, 20)};
    input.currentStint = stint(T::Medium, 5, std::nullopt, 2.0);
    input.fittedCompound = T::Medium;
    input.currentLap = 25;
    const auto plans = getRealTimeStrategy(input, test_support::failOnReport());
    ASSERT_FALSE(plans.empty());
    for (const auto& plan : plans) {
        ASSERT_GE(plan.size(), 2u);
        EXPECT_EQ(plan[0], stint(T::Soft, 20, 20));
        EXPECT_EQ(plan[1].tire, T::Medium);
        EXPECT_GE(plan[1].laps, 5);
        int laps = 0;
        for (const auto& s : plan) {
            laps += s.laps;
        }
        EXPECT_EQ(laps, 60);
    }
}

TEST(LiveStrategy, FinishesOnTheCurrentTyreWhenItLasts) {
    // 5 % fuel a lap caps every stint at 20 laps and only the fitted compound
    // is allowed, so no plan extends the stint to the flag; the wear decides.
    auto hard = hardStart();
    hard.fuelPerLap = 5.0;
    hard.allowedCompounds = {T::Hard};
    // 30 × 1.4341 = 43.0, within Hard's 62.
    EXPECT_EQ(getRealTimeStrategy(hard, test_support::failOnReport()),
              (std::vector<Plan>{{stint(T::Hard, 30, std::nullopt, 1.4341)}}));

    auto soft = hard;
    soft.fittedCompound = T::Soft;
    soft.currentStint = stint(T::Soft, 12, std::nullopt, 3.0742);
    soft.allowedCompounds = {T::Soft};
    // 30 × 3.0742 = 92.2, beyond Soft's 71, and no stop is allowed.
    EXPECT_TRUE(getRealTimeStrategy(soft, test_support::failOnReport()).empty());
}

TEST(LiveStrategy, MissingCurrentLapIsReportedAndGivesNoPlan) {
    auto input = hardStart();
    input.currentLap.reset();
    test_support::RecordingCrashReporter reporter;
    EXPECT_TRUE(getRealTimeStrategy(input, reporter).empty());
    EXPECT_EQ(reporter.exceptions().size(), 1u);
}

// Garbage datagrams give values no race has: refused before the planner,
// counted, and reported at most once a minute instead of once each.
TEST(LiveStrategy, ImplausibleInputsAreRefusedAndReportedOnceAMinute) {
    const struct {
        const char* name;
        void (*spoil)(LiveStrategyInput&);
    } cases[] = {
        {"a stint of -28,021 laps",
         [](LiveStrategyInput& in) { in.stintsDriven = {stint(T::Soft, -28'021)}; }},
        {"a stint on the car of 5,000 laps", [](LiveStrategyInput& in) { in.currentStint.laps = 5'000; }},
        {"lap 70,000", [](LiveStrategyInput& in) { in.currentLap = 70'000; }},
        {"no lap time", [](LiveStrategyInput& in) { in.averageLapSeconds = kNaN; }},
        {"250 % wear a lap", [](LiveStrategyInput& in) { in.mediumWearPerLap = 250.0; }},
        {"a negative pit loss", [](LiveStrategyInput& in) { in.pitLossSeconds = -1; }},
    };
    auto now = RefusedInputs::Clock::time_point{};
    RefusedInputs refused([&now] { return now; });
    test_support::RecordingCrashReporter reporter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto input = hardStart();
        c.spoil(input);
        EXPECT_TRUE(implausibleLiveInput(input));
        EXPECT_TRUE(getRealTimeStrategy(input, reporter, &refused).empty());
    }
    EXPECT_TRUE(reporter.exceptions().empty());
    ASSERT_EQ(reporter.messages().size(), 1u) << "the first refusal only";
    now += std::chrono::seconds(61);
    auto input = hardStart();
    input.currentLap = -3;
    EXPECT_TRUE(getRealTimeStrategy(input, reporter, &refused).empty());
    ASSERT_EQ(reporter.messages().size(), 2u);
    EXPECT_NE(reporter.messages()[1].message.find("6 re-plan(s)"), std::string::npos)
        << reporter.messages()[1].message;
    EXPECT_FALSE(implausibleLiveInput(hardStart()));
}

TEST(LiveStrategy, RaceLengthFromOutsideIsClamped) {
    EXPECT_EQ(clampRaceLaps(-7), 2);
    EXPECT_EQ(clampRaceLaps(1), 2);
    EXPECT_EQ(clampRaceLaps(57), 57);
    EXPECT_EQ(clampRaceLaps(999), 999);
    EXPECT_EQ(clampRaceLaps(100000), 999);

    // A race of 100,000 laps is planned as 999 and comes back at once.
    auto input = hardStart();
    input.totalLaps = 100000;
    input.mediumWearPerLap = 0.1;
    input.currentStint.wearPerLap = 0.1 / 1.3946;
    const auto plans = getRealTimeStrategy(input, test_support::failOnReport());
    ASSERT_FALSE(plans.empty());
    for (const auto& plan : plans) {
        int laps = 0;
        for (const auto& s : plan) {
            laps += s.laps;
        }
        EXPECT_EQ(laps, 999);
    }
}

struct FitCase {
    const char* what;
    StrategyTire expected;
    double measured;
    T fitted;
};

TEST(LiveStrategy, CurrentTireFromTheMeasuredWear) {
    const std::vector<FitCase> cases{
        // dS ≈ 0.008, dM ≈ 0.525, dH ≈ 1.127: clearly Soft.
        {"clearly another compound", stint(T::Medium, 5, std::nullopt, 2.0), 3.05, T::Soft},
        {"as expected", stint(T::OneStintHard, 5, std::nullopt, 1.4341), 1.45, T::Hard},
        {"no measurement", stint(T::Soft, 5, std::nullopt, 3.0742), 0.0, T::Soft},
        {"negative measurement", stint(T::OneStintMedium, 5, std::nullopt, 2.0), -1.0, T::Medium},
        {"measurement not a number", stint(T::Hard, 5, std::nullopt, 1.4341), kNaN, T::Hard},
        // Nothing to compare with: the expected compound, not always Medium.
        {"Soft without an expected wear", stint(T::Soft, 5), 3.0, T::Soft},
        {"Hard without an expected wear", stint(T::Hard, 5), 1.4, T::Hard},
        {"expected wear not a number", stint(T::Soft, 5, std::nullopt, kNaN), 1.4, T::Soft},
        // Every compound more than 30 % off: keep the expected one.
        {"nothing fits", stint(T::Medium, 5, std::nullopt, 2.0), 10.0, T::Medium},
        // 2.4 against Medium 2.0 (dM 0.2) and Soft 3.0742 (dS 0.219): a close
        // call goes to the expected compound when it is one of the two best.
        {"close call, expected second", stint(T::Soft, 5, std::nullopt, 3.0742), 2.4, T::Soft},
        {"close call, expected third", stint(T::Hard, 5, std::nullopt, 1.4341), 2.4, T::Medium},
        // 2.5: dS 0.187, dM 0.25, a clear gap: the best fit.
        {"clear gap", stint(T::Medium, 5, std::nullopt, 2.0), 2.5, T::Soft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(getCurrentTire(c.expected, c.measured), c.fitted);
    }
}

} // namespace
} // namespace halvex::strategy
