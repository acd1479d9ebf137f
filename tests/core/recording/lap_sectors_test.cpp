/*
 * Checks the arithmetic on a lap's three sector times: cleaning a list, testing it against the lap
 * time, and cutting a lap's distance and time series at the sector ends when the list is unusable.
 * The later tests build on the earlier steps: repair keeps a valid list, otherwise derives one
 * from the series, and falls back to the cleaned list. The last tests pick best sectors and a
 * finishing position out of several laps. Throughout, 0.0 stands for an unknown sector, so it must
 * never win as a best time.
 */
#include "recording/lap_sectors.h"
#include "support/failing_crash_reporter.h"
#include "support/recording_crash_reporter.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::recording {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A lap whose series passes the given distances (km) at the given times (s).
model::LapTelemetry lapThrough(std::vector<double> distances, std::vector<double> times, double lapTime) {
    // The two lists are taken as given, even with different lengths, because some cases need
    // exactly that.
    model::LapTelemetry lap;
    lap.distanceSamples = std::move(distances);
    lap.timeSamples = std::move(times);
    lap.lapTime = lapTime;
    return lap;
}

// A 3 km lap of 90 s that passes 1 km at 29 s and 2 km at 61 s, sampled
// every 100 m at an even pace between those points.
model::LapTelemetry lapOf90s(double startTime = 0.0) {
    model::LapTelemetry lap;
    lap.lapTime = 90.0;
    // Pairs of distance in km and time in s; the three stretches take 29, 32 and 29 s.
    const double knots[][2] = {{0.0, 0.0}, {1.0, 29.0}, {2.0, 61.0}, {3.0, 90.0}};
    for (int i = 0; i <= 30; ++i) {
        const double d = i * 0.1;
        // Capped at 2 because the last sample, at 3.0 km, would otherwise read the pair after the
        // end of the table.
        const int k = std::min(2, static_cast<int>(d));
        // The points are 1 km apart, so the distance past the last one is already the fraction of
        // the stretch: 1.5 km gives 29 + 0.5 * 32 = 45 s.
        const double f = d - knots[k][0];
        lap.distanceSamples.push_back(d);
        lap.timeSamples.push_back(startTime + knots[k][1] + f * (knots[k + 1][1] - knots[k][1]));
    }
    return lap;
}

// ---- Cleaning and checking a sector list ----

struct SanitizeCase {
    std::string name;
    // A vector rather than SectorTimes, so that a case can hold too few or too many entries.
    std::vector<double> sectors;
    SectorTimes expected;
};

// gtest prints the parameter with this when a case fails; without it the message would show raw
// bytes.
std::ostream& operator<<(std::ostream& os, const SanitizeCase& c) {
    return os << c.name;
}

class SanitizeSectorList : public ::testing::TestWithParam<SanitizeCase> {};

TEST_P(SanitizeSectorList, KeepsUsableEntriesOfExactlyThree) {
    EXPECT_EQ(sanitizeSectorList(GetParam().sectors), GetParam().expected);
}

// A bad entry becomes 0.0 and its neighbours stay, but a list that does not have three entries
// loses them all, since it is unclear which sector each one belongs to.
INSTANTIATE_TEST_SUITE_P(
    Lists, SanitizeSectorList,
    ::testing::Values(SanitizeCase{"usable", {30.0, 31.0, 29.0}, {30.0, 31.0, 29.0}},
                      SanitizeCase{"nan_and_negative", {30.5, kNaN, -1.0}, {30.5, 0.0, 0.0}},
                      SanitizeCase{"infinite", {kInf, 31.0, 0.0}, {0.0, 31.0, 0.0}},
                      SanitizeCase{"two_entries", {30.0, 31.0}, {0.0, 0.0, 0.0}},
                      SanitizeCase{"four_entries", {30.0, 31.0, 29.0, 1.0}, {0.0, 0.0, 0.0}},
                      SanitizeCase{"empty", {}, {0.0, 0.0, 0.0}}),
    [](const auto& testCase) { return testCase.param.name; });

struct ValidCase {
    std::string name;
    std::vector<double> sectors;
    double lapTime;
    bool valid;
};

std::ostream& operator<<(std::ostream& os, const ValidCase& c) {
    return os << c.name;
}

class SectorsLookValid : public ::testing::TestWithParam<ValidCase> {};

TEST_P(SectorsLookValid, WhenTheSumFitsTheLapTime) {
    EXPECT_EQ(sectorsLookValid(GetParam().sectors, GetParam().lapTime), GetParam().valid);
}

// In the short-lap cases 3 % of 3.0 s is only 0.09 s, so 0.25 s applies: a sum of 3.2 is 0.2 s off
// and passes, 3.3 is 0.3 s off and fails. The lists with a missing sector or only two sectors add
// up to exactly 90 and still fail.
INSTANTIATE_TEST_SUITE_P(Lists, SectorsLookValid,
                         ::testing::Values(
                             // 90 against 91: 1 s off, within 3 % (2.73 s).
                             ValidCase{"within_three_percent", {30.0, 31.0, 29.0}, 91.0, true},
                             // 90 against 86: 4 s off, beyond 2.58 s.
                             ValidCase{"beyond_three_percent", {30.0, 31.0, 29.0}, 86.0, false},
                             // A short lap: the 0.25 s floor applies.
                             ValidCase{"floor_for_short_laps", {1.0, 1.0, 1.2}, 3.0, true},
                             ValidCase{"beyond_the_floor", {1.0, 1.0, 1.3}, 3.0, false},
                             ValidCase{"a_missing_sector", {30.0, 0.0, 60.0}, 90.0, false},
                             ValidCase{"a_nan_sector", {30.0, kNaN, 60.0}, 90.0, false},
                             ValidCase{"no_lap_time", {30.0, 31.0, 29.0}, 0.0, false},
                             ValidCase{"nan_lap_time", {30.0, 31.0, 29.0}, kNaN, false},
                             ValidCase{"two_sectors", {45.0, 45.0}, 90.0, false}),
                         [](const auto& testCase) { return testCase.param.name; });

// ---- Interpolation and derivation ----

TEST(InterpolateLapTimeAtDistance, LinearBetweenTheSamplesAroundTheDistance) {
    const std::vector<double> d{0.8, 1.0, 1.2, 1.4};
    const std::vector<double> t{35.0, 40.0, 44.0, 50.0};
    // 1.05 lies a quarter of the way from 1.0 to 1.2, so the time is 40 + 0.25 * 4 = 41.
    EXPECT_DOUBLE_EQ(interpolateLapTimeAtDistance(d, t, 1.05), 41.0);
    EXPECT_DOUBLE_EQ(interpolateLapTimeAtDistance(d, t, 1.2), 44.0);
    EXPECT_DOUBLE_EQ(interpolateLapTimeAtDistance(d, t, 1.3), 47.0);
    // Before the first and after the last sample: their times.
    EXPECT_EQ(interpolateLapTimeAtDistance(d, t, 0.5), 35.0);
    EXPECT_EQ(interpolateLapTimeAtDistance(d, t, 3.0), 50.0);
    // Nothing to read.
    EXPECT_EQ(interpolateLapTimeAtDistance(d, t, 0.0), 0.0);
    EXPECT_EQ(interpolateLapTimeAtDistance(d, t, -1.0), 0.0);
    EXPECT_EQ(interpolateLapTimeAtDistance({}, t, 1.0), 0.0);
    EXPECT_EQ(interpolateLapTimeAtDistance(d, {}, 1.0), 0.0);
}

TEST(InterpolateLapTimeAtDistance, SamplesAtTheSameDistanceGiveTheLaterTime) {
    // The first two samples are 0.4 mm apart and count as one place. Plain interpolation halfway
    // between them would give 42 s instead of 44.
    const std::vector<double> d{1.0, 1.0000004, 2.0};
    const std::vector<double> t{40.0, 44.0, 80.0};
    EXPECT_EQ(interpolateLapTimeAtDistance(d, t, 1.0000002), 44.0);
}

TEST(InterpolateLapTimeAtDistance, SeriesOfUnequalLengthAreReadAsFarAsBothGo) {
    // Only the first two pairs are complete, so 2.5 km lies after the last usable sample and gets
    // its time, 30 s.
    const std::vector<double> d{0.0, 1.0, 2.0, 3.0};
    const std::vector<double> t{0.0, 30.0};
    EXPECT_EQ(interpolateLapTimeAtDistance(d, t, 2.5), 30.0);
}

TEST(DeriveLapSectors, CutsTheLapAtTheThirdsOfTheTrack) {
    const auto lap = lapOf90s();
    // Without sector ends from the game, the general function falls back to the thirds, so both
    // must agree: 1 km at 29 s and 2 km at 61 s give 29, 32 and 90 - 61 = 29.
    for (const auto& sectors :
         {deriveLapSectorsFromTelemetryThirds(lap, 3.0), deriveLapSectorsFromTelemetry(lap, 3.0, {})}) {
        EXPECT_NEAR(sectors[0], 29.0, 1e-9);
        EXPECT_NEAR(sectors[1], 32.0, 1e-9);
        EXPECT_NEAR(sectors[2], 29.0, 1e-9);
    }
    // Only differences to the series' first time count.
    const auto late = deriveLapSectorsFromTelemetryThirds(lapOf90s(1000.0), 3.0);
    EXPECT_NEAR(late[0], 29.0, 1e-9);
    EXPECT_NEAR(late[1], 32.0, 1e-9);
}

TEST(DeriveLapSectors, TheGamesSectorEndsReplaceTheThirds) {
    const auto lap = lapOf90s();
    // 0.5 km is passed at 14.5 s and 2.5 km at 75.5 s, so the sectors are 14.5, 61.0 and 90 - 75.5
    // = 14.5.
    const auto sectors = deriveLapSectorsFromTelemetry(lap, 3.0, {.sector1End = 0.5, .sector2End = 2.5});
    EXPECT_NEAR(sectors[0], 14.5, 1e-9);
    EXPECT_NEAR(sectors[1], 61.0, 1e-9);
    EXPECT_NEAR(sectors[2], 14.5, 1e-9);
    // The thirds variant ignores them by definition.
    EXPECT_NEAR(deriveLapSectorsFromTelemetryThirds(lap, 3.0)[0], 29.0, 1e-9);
}

TEST(DeriveLapSectors, WithoutALapTimeTheSeriesDurationIsTheLap) {
    auto lap = lapOf90s();
    // The last time minus the first, 90 s, takes the place of the lap time; without it there would
    // be nothing to subtract boundary 2 from.
    lap.lapTime = 0.0;
    const auto sectors = deriveLapSectorsFromTelemetryThirds(lap, 3.0);
    EXPECT_NEAR(sectors[2], 29.0, 1e-9);
}

struct DerivationFailure {
    std::string name;
    model::LapTelemetry lap;
    double trackLength;
    SectorBoundaries boundaries;
};

std::ostream& operator<<(std::ostream& os, const DerivationFailure& c) {
    return os << c.name;
}

class DeriveLapSectorsGivesZeros : public ::testing::TestWithParam<DerivationFailure> {};

TEST_P(DeriveLapSectorsGivesZeros, ForSeriesItCannotCut) {
    const auto& c = GetParam();
    // One sector that cannot be cut makes all three zero; a partial result is never given here.
    EXPECT_EQ(deriveLapSectorsFromTelemetry(c.lap, c.trackLength, c.boundaries),
              (SectorTimes{0.0, 0.0, 0.0}));
}

// Series of unequal length are refused here, although the interpolation reads them as far as both
// go. In the last case the series starts at 1.5 km, after the first boundary at 1 km, so that
// boundary gets the first sample's time and sector 1 would be 0.
INSTANTIATE_TEST_SUITE_P(
    Laps, DeriveLapSectorsGivesZeros,
    ::testing::Values(
        DerivationFailure{"no_track_length", lapOf90s(), 0.0, {}},
        DerivationFailure{"empty_series", lapThrough({}, {}, 90.0), 3.0, {}},
        DerivationFailure{"unequal_series", lapThrough({0.0, 1.0, 2.0}, {0.0, 30.0}, 90.0), 3.0, {}},
        DerivationFailure{
            "no_duration", lapThrough({0.0, 1.0, 2.0, 3.0}, {5.0, 5.0, 5.0, 5.0}, 0.0), 3.0, {}},
        // The series passes boundary 2 at 96 s: more than 5 s after a lap of 90 s.
        DerivationFailure{"boundary_after_the_lap",
                          lapThrough({0.0, 1.0, 2.0, 3.0}, {0.0, 40.0, 96.0, 120.0}, 90.0),
                          3.0,
                          {}},
        DerivationFailure{"boundaries_out_of_order", lapOf90s(), 3.0, {.sector1End = 2.5, .sector2End = 0.5}},
        // Boundary 2 passed at 91 s: within 5 s, but sector 3 would be negative.
        DerivationFailure{
            "no_sector_three", lapThrough({0.0, 1.0, 2.0, 3.0}, {0.0, 40.0, 91.0, 120.0}, 90.0), 3.0, {}},
        // The car passes the first boundary at the series' first time.
        DerivationFailure{
            "first_boundary_at_the_start", lapThrough({1.5, 2.0, 3.0}, {0.0, 60.0, 90.0}, 90.0), 3.0, {}}),
    [](const auto& testCase) { return testCase.param.name; });

// ---- Repair, normalisation, best sectors ----

TEST(RepairLapSectorsIfNeeded, KeepsValidSectorsAndDerivesImplausibleOnes) {
    // The valid list differs from what this lap would derive (29, 32, 29), so the first check
    // shows that it is kept and not replaced. Derived sectors add up to 90 s; against a lap time
    // of 120 s they are 30 s off, far beyond 3 % (3.6 s).
    const auto lap = lapOf90s();
    const std::vector<double> valid{29.5, 31.5, 29.0};
    EXPECT_EQ(repairLapSectorsIfNeeded(valid, lap, 90.0, 3.0, {}), (SectorTimes{29.5, 31.5, 29.0}));

    // Sector 2 missing: the lap's own series gives all three.
    const auto repaired = repairLapSectorsIfNeeded(std::vector<double>{30.0, 0.0, 29.0}, lap, 90.0, 3.0, {});
    EXPECT_NEAR(repaired[0], 29.0, 1e-9);
    EXPECT_NEAR(repaired[1], 32.0, 1e-9);
    EXPECT_NEAR(repaired[2], 29.0, 1e-9);

    // Nothing to derive from: the cleaned list as it is.
    EXPECT_EQ(repairLapSectorsIfNeeded(std::vector<double>{30.0, kNaN, 29.0}, lap, 90.0, 0.0, {}),
              (SectorTimes{30.0, 0.0, 29.0}));
    // An empty LapTelemetry has no series to cut, so the track length of 3.0 does not help.
    EXPECT_EQ(
        repairLapSectorsIfNeeded(std::vector<double>{30.0, -2.0, 29.0}, model::LapTelemetry{}, 90.0, 3.0, {}),
        (SectorTimes{30.0, 0.0, 29.0}));
    // Derived sectors that do not fit the lap time either: the cleaned list.
    EXPECT_EQ(repairLapSectorsIfNeeded(std::vector<double>{30.0, 0.0, 29.0}, lap, 120.0, 3.0, {}),
              (SectorTimes{30.0, 0.0, 29.0}));
}

struct NormalizeCase {
    std::string name;
    std::vector<double> sectors;
    double lapTime;
    SectorTimes expected;
};

std::ostream& operator<<(std::ostream& os, const NormalizeCase& c) {
    return os << c.name;
}

class NormalizeLapSectors : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeLapSectors, BringsSectorThreeInLineWithTheLapTime) {
    const auto& c = GetParam();
    const auto result = normalizeLapSectors(c.sectors, c.lapTime);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(result[i], c.expected[i], 1e-9) << "sector " << i + 1;
    }
}

// The remainder is the lap time less sectors 1 and 2: 91 - 61 = 30. It replaces a sector 3 that is
// missing or too far off. For 50 + 50 it would be -9, so sector 3 is limited to the lap time
// instead. Unlike sanitizeSectorList, a list of one entry keeps that entry here, and sector 3
// becomes 91 - 30 = 61.
INSTANTIATE_TEST_SUITE_P(
    Lists, NormalizeLapSectors,
    ::testing::Values(NormalizeCase{"missing_sector_three", {30.0, 31.0, 0.0}, 91.0, {30.0, 31.0, 30.0}},
                      // 0.5 s off the remainder: within max(2 %, 0.25 s) = 1.82 s.
                      NormalizeCase{"close_to_the_remainder", {30.0, 31.0, 29.5}, 91.0, {30.0, 31.0, 29.5}},
                      NormalizeCase{"far_beyond_the_lap", {30.0, 31.0, 200.0}, 91.0, {30.0, 31.0, 30.0}},
                      // No usable remainder: a sector 3 beyond the lap is cut to it.
                      NormalizeCase{"no_remainder", {50.0, 50.0, 100.0}, 91.0, {50.0, 50.0, 91.0}},
                      NormalizeCase{"no_lap_time", {30.0, kNaN, -4.0}, 0.0, {30.0, 0.0, 0.0}},
                      NormalizeCase{"short_list", {30.0}, 91.0, {30.0, 0.0, 61.0}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(MergeBestSectorsWithCandidate, LowersEachPositionToAUsableSmallerValue) {
    // Each position is judged alone: 31.0 does not beat 30.0, 32.0 fills the unknown sector 2, and
    // 28.0 beats 29.0.
    EXPECT_EQ(mergeBestSectorsWithCandidate(std::vector<double>{30.0, 0.0, 29.0},
                                            std::vector<double>{31.0, 32.0, 28.0}),
              (std::vector<double>{30.0, 32.0, 28.0}));
    // NaN and 0.0 count as unknown on both sides, so 33.0 replaces the NaN, while the NaN and the
    // 0.0 in the candidate change nothing.
    EXPECT_EQ(mergeBestSectorsWithCandidate(std::vector<double>{kNaN, 31.0, 29.0},
                                            std::vector<double>{33.0, kNaN, 0.0}),
              (std::vector<double>{33.0, 31.0, 29.0}));
    // Lists of other lengths leave the best as it is.
    EXPECT_EQ(
        mergeBestSectorsWithCandidate(std::vector<double>{30.0, 31.0}, std::vector<double>{1.0, 1.0, 1.0}),
        (std::vector<double>{30.0, 31.0}));
    EXPECT_EQ(mergeBestSectorsWithCandidate(std::vector<double>{30.0, 31.0, 29.0}, std::vector<double>{1.0}),
              (std::vector<double>{30.0, 31.0, 29.0}));
}

// A finished lap of 90 s with the two things these tests vary: the front left tyre's wear at its
// start, which may be missing, and the sectors.
live::CompletedLapSummary summary(std::optional<double> firstWear, std::vector<double> sectors) {
    live::CompletedLapSummary lap;
    lap.lapTime = 90.0;
    lap.sectors = std::move(sectors);
    lap.firstTireWearFrontLeft = firstWear;
    return lap;
}

TEST(GetBestSectorsOfLapTelemetry, LeavesOutTheFirstLapAndLapsOnFreshTyres) {
    // Wear at the start of each lap 0, 2, 0.5 (a fresh set), 3: laps 2 and 4 count.
    const std::vector laps{summary(0.0, {20.0, 20.0, 20.0}), summary(2.0, {31.0, 33.0, 30.0}),
                           summary(0.5, {25.0, 25.0, 25.0}), summary(3.0, {30.0, 34.0, 29.0})};
    // The 20 s and 25 s sectors would win if laps 1 and 3 counted. From laps 2 and 4 come min(31,
    // 30), min(33, 34) and min(30, 29).
    EXPECT_EQ(getBestSectorsOfLapTelemetry(laps, test_support::failOnReport()),
              (SectorTimes{30.0, 33.0, 29.0}));
}

TEST(GetBestSectorsOfLapTelemetry, UpToThreeLapsAllCountAndUnknownSectorsNeverWin) {
    // The wear falls from 5 to 1, which would rule out the second lap in a longer list, but with
    // so few laps both count.
    const std::vector laps{summary(5.0, {31.0, 0.0, 30.0}), summary(1.0, {32.0, 33.0, 0.0})};
    EXPECT_EQ(getBestSectorsOfLapTelemetry(laps, test_support::failOnReport()),
              (SectorTimes{31.0, 33.0, 30.0}));
}

TEST(GetBestSectorsOfLapTelemetry, GivesZerosWithoutLapsOrWear) {
    // This reporter fails the test when it is called, so these inputs must give zeros without a
    // report.
    auto& quiet = test_support::failOnReport();
    EXPECT_EQ(getBestSectorsOfLapTelemetry({}, quiet), (SectorTimes{0.0, 0.0, 0.0}));
    const std::vector noWear{summary(std::nullopt, {30.0, 30.0, 30.0})};
    EXPECT_EQ(getBestSectorsOfLapTelemetry(noWear, quiet), (SectorTimes{0.0, 0.0, 0.0}));
    // Four laps, each on fresher tyres than the one before: none counts.
    const std::vector fresher{summary(4.0, {30.0, 30.0, 30.0}), summary(3.0, {30.0, 30.0, 30.0}),
                              summary(2.0, {30.0, 30.0, 30.0}), summary(1.0, {30.0, 30.0, 30.0})};
    EXPECT_EQ(getBestSectorsOfLapTelemetry(fresher, quiet), (SectorTimes{0.0, 0.0, 0.0}));
}

TEST(GetBestSectorsOfLapTelemetry, ReportsALapItCannotRead) {
    test_support::RecordingCrashReporter reporter;
    // With four laps the wear of each is compared with the lap before. The third has none, and
    // that voids the whole result, not just that lap.
    const std::vector missingWear{summary(0.0, {30.0, 30.0, 30.0}), summary(1.0, {30.0, 30.0, 30.0}),
                                  summary(std::nullopt, {30.0, 30.0, 30.0}),
                                  summary(2.0, {30.0, 30.0, 30.0})};
    EXPECT_EQ(getBestSectorsOfLapTelemetry(missingWear, reporter), (SectorTimes{0.0, 0.0, 0.0}));
    // Two sectors instead of three cannot be read by position, so this lap is reported as well.
    const std::vector shortSectors{summary(0.0, {30.0, 30.0})};
    EXPECT_EQ(getBestSectorsOfLapTelemetry(shortSectors, reporter), (SectorTimes{0.0, 0.0, 0.0}));
    // One report for each of the two calls above.
    EXPECT_EQ(reporter.reportsWith("lapSectors", "operation", "getBestSectorsOfLapTelemetry"), 2u);
}

TEST(InferFinishedPositionFromLaps, TakesTheLastLapWithAPosition) {
    std::vector<model::FMLap> laps(3, model::FMLap::empty());
    laps[0].racePosition = 3;
    laps[1].racePosition = 2;
    // Position 0 means that the lap has none, so the search goes back to the lap before: first to
    // 2, then to 3 once that lap is cleared too.
    laps[2].racePosition = 0;
    EXPECT_EQ(inferFinishedPositionFromLaps(laps), 2);
    laps[1].racePosition = 0;
    EXPECT_EQ(inferFinishedPositionFromLaps(laps), 3);
    EXPECT_EQ(inferFinishedPositionFromLaps({}), 0);
}

} // namespace
} // namespace halvex::recording
