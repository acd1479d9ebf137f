/*
 * Checks the rules applied when a lap ends: whether the lap is kept and with what distance,
 * whether F1 sector times must be derived, how LMU's cumulative times split into three sectors,
 * and how a kept lap changes the best sectors. The keep rules run from a table, one KeepCase per
 * situation; the other rules are called directly with plain numbers. Each function takes its
 * inputs as arguments and returns its result, so the tests share no state and can run in any
 * order.
 */
#include "recording/lap_roll_over_rules.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace halvex::recording {
namespace {

using model::GameId;

struct KeepCase {
    const char* name;
    // Inputs a case does not name stay at the defaults of LapKeepInputs, so a case lists only what
    // matters to its rule.
    LapKeepInputs in;
    bool keep;
    // Checked for dropped laps too: a short lap keeps its 4.25 km, while a lap kept without a
    // distance takes the track length, 5.0 km.
    double distanceKm;
};

class LapKeepTest : public ::testing::TestWithParam<KeepCase> {};

TEST_P(LapKeepTest, DecidesWhetherTheFinishedLapIsKept) {
    const auto& c = GetParam();
    const LapKeepDecision d = decideLapKeep(c.in);
    EXPECT_EQ(d.keep, c.keep);
    EXPECT_DOUBLE_EQ(d.distanceKm, c.distanceKm);
}

// 4.25 of 5.0 km is 85 % of the track and 4.6 km is 92 %. The same 85 % is dropped or kept
// depending on the game, on whether it is the recording's first lap and on whether an earlier lap
// has a distance to compare with.
INSTANTIATE_TEST_SUITE_P(
    Laps, LapKeepTest,
    ::testing::Values(
        KeepCase{"fullLap",
                 {.lapTimeReported = true, .distanceKm = 4.6, .trackLengthKm = 5.0, .maxLapDistanceKm = 5.0},
                 true,
                 4.6},
        KeepCase{"forzaShortAfterALap",
                 {.lapTimeReported = true, .distanceKm = 4.25, .trackLengthKm = 5.0, .maxLapDistanceKm = 5.0},
                 false,
                 4.25},
        KeepCase{"forzaShortFirstLap",
                 {.lapTimeReported = true,
                  .distanceKm = 4.25,
                  .trackLengthKm = 5.0,
                  .firstLapOfRecording = true,
                  .maxLapDistanceKm = 5.0},
                 true,
                 4.25},
        KeepCase{"forzaShortWithoutEarlierDistance",
                 {.lapTimeReported = true, .distanceKm = 4.25, .trackLengthKm = 5.0},
                 true,
                 4.25},
        KeepCase{"f1ShortWithLapTime",
                 {.game = GameId::f125, .lapTimeReported = true, .distanceKm = 4.25, .trackLengthKm = 5.0},
                 false,
                 4.25},
        KeepCase{"pmrShortWithLapTime",
                 {.game = GameId::projectMotorRacing,
                  .lapTimeReported = true,
                  .distanceKm = 4.25,
                  .trackLengthKm = 5.0,
                  .maxLapDistanceKm = 5.0},
                 true,
                 4.25},
        KeepCase{"noDistanceButLapTime",
                 {.lapTimeReported = true, .trackLengthKm = 5.0, .maxLapDistanceKm = 5.0},
                 true,
                 5.0},
        KeepCase{"noDistanceNoLapTime", {.trackLengthKm = 5.0, .maxLapDistanceKm = 5.0}, false, 0.0},
        KeepCase{"noDistanceFirstLap", {.trackLengthKm = 5.0, .firstLapOfRecording = true}, true, 5.0},
        KeepCase{"noTrackLength", {.lapTimeReported = true, .distanceKm = 1.0}, true, 1.0},
        KeepCase{"negativeDistanceForza",
                 {.lapTimeReported = true,
                  .distanceKm = 5.0,
                  .trackLengthKm = 5.0,
                  .firstLapOfRecording = true,
                  .negativeDistance = true},
                 false,
                 5.0},
        KeepCase{"negativeDistanceLmu",
                 {.game = GameId::lmu,
                  .lapTimeReported = true,
                  .distanceKm = 5.0,
                  .trackLengthKm = 5.0,
                  .negativeDistance = true},
                 true,
                 5.0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(F1SectorsTest, SectorsWithinTheToleranceStandAndOthersAreDerived) {
    // 90 s lap: tolerance max(0.5, 4.5) = 4.5 s.
    EXPECT_FALSE(f1SectorsNeedDeriving({30.0, 31.0, 31.0}, 90.0)); // sum 92
    EXPECT_TRUE(f1SectorsNeedDeriving({30.0, 32.0, 33.0}, 90.0));  // sum 95
    // The sum is exactly 90, but a sector of zero is enough to need deriving.
    EXPECT_TRUE(f1SectorsNeedDeriving({30.0, 0.0, 60.0}, 90.0));
    EXPECT_TRUE(f1SectorsNeedDeriving({30.0, std::numeric_limits<double>::quiet_NaN(), 30.0}, 90.0));
    EXPECT_FALSE(f1SectorsNeedDeriving({30.0, 31.0, 40.0}, 0.0))
        << "without a lap time only the values count";
}

TEST(LmuSectorsTest, TheScoringRecordsCumulativeTimesBecomeThreeSectors) {
    // Sector 2 is 65.0 - 30.2 = 34.8 and sector 3 is 101.4 - 65.0 = 36.4.
    const auto sectors = lmuSectorsFromScoring(30.2, 65.0, 101.4);
    ASSERT_TRUE(sectors.has_value());
    EXPECT_NEAR((*sectors)[0], 30.2, 1e-9);
    EXPECT_NEAR((*sectors)[1], 34.8, 1e-9);
    EXPECT_NEAR((*sectors)[2], 36.4, 1e-9);
    // Each of these three calls leaves one sector far too short (0.4 s, 0.3 s, 0.3 s), and then
    // there is no result at all rather than a partial one.
    EXPECT_FALSE(lmuSectorsFromScoring(0.4, 65.0, 101.4));
    EXPECT_FALSE(lmuSectorsFromScoring(30.2, 30.5, 101.4));
    EXPECT_FALSE(lmuSectorsFromScoring(30.2, 65.0, 65.3));
}

TEST(BestSectorsTest, AKeptLapLowersTheBestSectorsButNeverRaisesTheSessionBest) {
    const BestSectors before{.live = {0.0, 0.0, 0.0}, .session = {29.0, 0.0, 40.0}};
    // A zero means no time yet, so 35.0 fills sector 2 in both lists. The 2.0 s in sector 3 is too
    // short to count and gives way to 36.0, while the session's 29.0 stays because 30.0 is slower.
    const BestSectors after = bestSectorsAfterLap({31.0, 0.0, 2.0}, {30.0, 35.0, 36.0}, before);
    EXPECT_EQ(after.live, (std::array<double, 3>{30.0, 35.0, 36.0}));
    EXPECT_EQ(after.session, (std::array<double, 3>{29.0, 35.0, 36.0}));

    // A lap with a sector under 5 s does not count; the recorded laps' still do.
    const BestSectors ignored = bestSectorsAfterLap({31.0, 0.0, 0.0}, {3.0, 35.0, 36.0}, before);
    EXPECT_EQ(ignored.live, (std::array<double, 3>{31.0, 0.0, 0.0}));
    EXPECT_EQ(ignored.session, (std::array<double, 3>{29.0, 0.0, 40.0}));
}

} // namespace
} // namespace halvex::recording
