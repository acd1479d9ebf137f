/*
 * Tests how the live core turns a running distance into the distance within the current lap, picks
 * a track length for the sectors, notices Forza Motorsport lap numbers that go backwards, and
 * compares a lap time with a reference lap. Tests of the core's own methods write the lap state
 * through rig.state(), make a call, then read the result and, where it matters, the state the call
 * changed. The rewind tests instead feed whole frames through rig.run() and move the rig's clock
 * by hand. Distances are in kilometres, times in seconds.
 */
#include "live/live_core.h"
#include "live_fakes.h"

#include <chrono>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::live {
namespace {

using model::GameId;
using model::LapTelemetry;
using telemetry::TelemetryFrame;
using testing::drivingFrame;
using testing::evenLap;
using testing::LiveRig;
using namespace std::chrono_literals;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ---- resolveLapDistance ----

struct LapDistanceCase {
    // Becomes part of the test's name, so GoogleTest needs it to be unique in the table and made
    // of letters, digits and underscores only.
    std::string name;
    double lapStart = 0.0;
    double trackLength = 0.0;
    // A running distance that does not restart at the line: with a lap start of 10.0, a raw 11.5
    // is 1.5 km into the lap.
    double raw = 0.0;
    // Wins over the raw distance when it is usable; nullopt, NaN and -0.5 leave the raw distance
    // to decide.
    std::optional<double> gameLapDistance;
    double expected = 0.0;
    // The lap start after the call, because a jump back may move it.
    double expectedLapStart = 0.0;
    // This and the next field give the length when trackLength is 0, negative or NaN: with 4.0
    // here, a raw 4.5 is 0.5 km into a lap.
    double maxLapDistance = 0.0;
    std::optional<double> sector3End;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. A failure then shows the case's name instead of a dump of its bytes.
void PrintTo(const LapDistanceCase& c, std::ostream* os) {
    *os << c.name;
}

// The last two arguments have defaults, so that only the cases about a missing track length need
// to give them.
LapDistanceCase lapCase(std::string name, double lapStart, double trackLength, double raw,
                        std::optional<double> gameLapDistance, double expected, double expectedLapStart,
                        double maxLapDistance = 0.0, std::optional<double> sector3End = std::nullopt) {
    return {std::move(name), lapStart,         trackLength,    raw,       gameLapDistance,
            expected,        expectedLapStart, maxLapDistance, sector3End};
}

class ResolveLapDistance : public ::testing::TestWithParam<LapDistanceCase> {};

TEST_P(ResolveLapDistance, GivesTheDistanceIntoTheLap) {
    const auto& c = GetParam();
    LiveRig rig;
    // A reference into the rig's state, not a copy: the lap start checked at the end is the one
    // the call left behind.
    auto& s = rig.state().lap;
    s.lapStartDistanceKm = c.lapStart;
    s.maxLapDistanceKm = c.maxLapDistance;
    s.sector3EndDistance = c.sector3End;
    const double d = rig.core.resolveLapDistance(c.raw, c.trackLength, c.gameLapDistance, GameId::f125);
    EXPECT_DOUBLE_EQ(d, c.expected);
    EXPECT_DOUBLE_EQ(s.lapStartDistanceKm, c.expectedLapStart);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveLapDistance,
    ::testing::Values(lapCase("game_lap_distance_wins", 10.0, 5.0, 23.0, 1.234, 1.234, 10.0),
                      lapCase("negative_game_lap_distance_ignored", 10.0, 5.0, 23.0, -0.5, 3.0, 10.0),
                      lapCase("nan_game_lap_distance_ignored", 10.0, 5.0, 11.5, kNaN, 1.5, 10.0),
                      lapCase("small_step_back_is_zero", 10.0, 5.0, 9.0, std::nullopt, 0.0, 10.0),
                      lapCase("jump_back_moves_the_lap_start", 10.0, 5.0, 7.0, std::nullopt, 2.0, 5.0),
                      lapCase("jump_back_two_laps", 10.0, 5.0, 1.0, std::nullopt, 1.0, 0.0),
                      lapCase("beyond_the_lap_wraps", 10.0, 5.0, 23.0, std::nullopt, 3.0, 10.0),
                      lapCase("unknown_length_gives_the_raw_value", 10.0, 0.0, 3.2, std::nullopt, 3.2, 10.0),
                      lapCase("unknown_length_negative_raw", 10.0, kNaN, -1.0, std::nullopt, 0.0, 10.0),
                      lapCase("length_from_the_longest_lap", 0.0, 0.0, 4.5, std::nullopt, 0.5, 0.0, 4.0),
                      lapCase("length_from_sector_3", 0.0, -1.0, 7.5, std::nullopt, 0.5, 0.0, 0.0, 3.5),
                      lapCase("nan_raw", 0.0, 5.0, kNaN, std::nullopt, 0.0, 0.0),
                      lapCase("infinite_raw", 0.0, 5.0, kInf, std::nullopt, 0.0, 0.0)),
    [](const auto& testCase) { return testCase.param.name; });

// For Forza Motorsport the same 3 km drop makes the raw distance itself the new lap start, 7.0,
// where the other game's case above goes back by a whole lap to 5.0. The distance into the lap is
// therefore exactly 0.
TEST(ResolveLapDistanceForza, AJumpBackInsideALapRebuildsTheReferences) {
    LiveRig rig;
    auto& s = rig.state().lap;
    // Equal lap numbers here and in the telemetry mean that the drop happened inside a lap; the
    // next test differs only in this.
    s.currentLapNumber = 3;
    s.lapTelemetry.lapNumber = 3;
    s.lapStartDistanceKm = 10.0;

    EXPECT_EQ(rig.core.resolveLapDistance(7.0, 5.0, std::nullopt, GameId::forzaMotorsport), 0.0);
    EXPECT_EQ(s.lapStartDistanceKm, 7.0);
    EXPECT_TRUE(rig.rules.forzaMotorsport().session().referenceRebuildPending());
    ASSERT_EQ(rig.lines.size(), 1u);
    EXPECT_EQ(rig.lines[0], "[Forza DEBUG] handleDistanceWrap triggered: lap=3, dropMagnitudeKm=3.000, "
                            "trackDistanceKm=5.000 - THIS WILL RESET DELTA REFERENCES!");
}

// The telemetry already belongs to lap 4 while the current lap is still 3, so the drop is taken as
// the start of a new lap: the start moves to 7.0, but no rebuild is requested and no line is
// logged.
TEST(ResolveLapDistanceForza, OnTheFrameOfANewLapItOnlyRestartsTheLap) {
    LiveRig rig;
    auto& s = rig.state().lap;
    s.currentLapNumber = 3;
    s.lapTelemetry.lapNumber = 4;
    s.lapStartDistanceKm = 10.0;

    EXPECT_EQ(rig.core.resolveLapDistance(7.0, 5.0, std::nullopt, GameId::forzaMotorsport), 0.0);
    EXPECT_EQ(s.lapStartDistanceKm, 7.0);
    EXPECT_FALSE(rig.rules.forzaMotorsport().session().referenceRebuildPending());
    EXPECT_TRUE(rig.lines.empty());
}

// ---- resolveForzaLapDistance ----

struct ForzaDistanceCase {
    std::string name;
    double lapStart;
    // Laps to take off the raw distance when the lap start cannot be used: 9.0 - 2 × 4.0 = 1.0.
    std::int64_t resetLaps;
    double trackLength;
    double raw;
    double expected;
};

void PrintTo(const ForzaDistanceCase& c, std::ostream* os) {
    *os << c.name;
}

class ResolveForzaLapDistance : public ::testing::TestWithParam<ForzaDistanceCase> {};

TEST_P(ResolveForzaLapDistance, GivesTheDistanceIntoTheLap) {
    const auto& c = GetParam();
    // The arguments are not in the order of the struct's fields: raw distance and length come
    // first, then lap start and laps. A swap of two doubles would still compile.
    EXPECT_DOUBLE_EQ(resolveForzaLapDistance(c.raw, c.trackLength, c.lapStart, c.resetLaps), c.expected);
}

// A usable lap start goes before the lap count: 2.5 - 2.0 = 0.5, although five laps are given.
// With the start at 9.5, ahead of the raw 9.0, the laps are used instead. The -0.3 is kept when
// the length is known, whereas with an unknown length a negative raw value becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveForzaLapDistance,
    ::testing::Values(ForzaDistanceCase{"behind_the_line_stays_negative", 0.0, 0, 4.0, -0.3, -0.3},
                      ForzaDistanceCase{"from_the_lap_start", 2.0, 5, 4.0, 2.5, 0.5},
                      ForzaDistanceCase{"laps_since_the_reset", 0.0, 2, 4.0, 9.0, 1.0},
                      ForzaDistanceCase{"before_the_lap_start_uses_the_laps", 9.5, 2, 4.0, 9.0, 1.0},
                      ForzaDistanceCase{"unknown_length", 0.0, 2, 0.0, 9.0, 9.0},
                      ForzaDistanceCase{"unknown_length_negative", 0.0, 0, kNaN, -1.0, 0.0},
                      ForzaDistanceCase{"nan_raw", 0.0, 0, 4.0, kNaN, 0.0}),
    [](const auto& testCase) { return testCase.param.name; });

// ---- resolveTrackDistanceForSectors ----

TEST(ResolveTrackDistanceForSectors, TakesTheFirstKnownLength) {
    // Sources are added from the weakest to the strongest, each with a slightly larger length, so
    // every expectation shows that the new one beats those already set. From the top the order is
    // the frame, the stored track length, the end of sector 3, the longest lap, the last distance
    // sample, and then 0.
    LiveRig rig;
    auto& s = rig.state().lap;
    TelemetryFrame frame;
    LapTelemetry lap;
    EXPECT_EQ(rig.core.resolveTrackDistanceForSectors(frame, lap), 0.0);
    lap.distanceSamples = {0.1, 4.9};
    EXPECT_EQ(rig.core.resolveTrackDistanceForSectors(frame, lap), 4.9);
    s.maxLapDistanceKm = 5.05;
    EXPECT_EQ(rig.core.resolveTrackDistanceForSectors(frame, lap), 5.05);
    s.sector3EndDistance = 5.1;
    EXPECT_EQ(rig.core.resolveTrackDistanceForSectors(frame, lap), 5.1);
    s.trackLengthKm = 5.2;
    EXPECT_EQ(rig.core.resolveTrackDistanceForSectors(frame, lap), 5.2);
    // An unusable length in the frame must not hide the stored one.
    frame.trackDistanceKm = kNaN;
    EXPECT_EQ(rig.core.resolveTrackDistanceForSectors(frame, lap), 5.2);
    frame.trackDistanceKm = 5.3;
    EXPECT_EQ(rig.core.resolveTrackDistanceForSectors(frame, lap), 5.3);
}

// ---- Forza Motorsport's lap-number rewinds ----

TelemetryFrame forzaLap(std::int64_t lapNumber) {
    auto f = drivingFrame(GameId::forzaMotorsport);
    f.lapNumber = lapNumber;
    return f;
}

TEST(ForzaLapRewind, ARunOfRewindsWithinTwoSecondsCountsOnce) {
    LiveRig rig;
    auto& rules = rig.rules.forzaMotorsport();
    // Taken before the first frame; the expected times below are offsets from it, which works
    // because only advance() moves the clock.
    const auto start = rig.now;
    rig.run(forzaLap(5), 6, 1.0);
    rig.advance(400ms);
    rig.run(forzaLap(4), 5, 1.0);
    rig.advance(400ms);
    rig.run(forzaLap(3), 4, 1.0);
    // The drop from lap 5 to 4 is recorded at 400 ms. The one to lap 3 comes 400 ms later and
    // leaves that time alone, though the last lap number still follows it down.
    EXPECT_TRUE(rules.session().referenceRebuildPending());
    EXPECT_EQ(rules.extras().lastLapRewindAt, start + 400ms);
    EXPECT_EQ(rules.extras().lastLapNumber, 3);

    // Now 2001 ms after the latest rewind and 2401 ms after the recorded one, so the two seconds
    // are over by either count and a new time is stored.
    rig.advance(2001ms);
    rig.run(forzaLap(2), 3, 1.0);
    EXPECT_EQ(rules.extras().lastLapRewindAt, start + 2801ms);
}

TEST(ForzaLapRewind, RisingLapsAndOtherGamesAreNoRewind) {
    LiveRig rig;
    auto& rules = rig.rules.forzaMotorsport();
    rig.run(forzaLap(1), 2, 1.0);
    rig.run(forzaLap(2), 3, 1.0);
    rig.run(forzaLap(2), 3, 1.0);
    // Lap 0 after lap 2 would be a rewind, but the frame is from Horizon, so neither the rewind
    // time nor the last lap number of 2 may change.
    auto horizon = forzaLap(0);
    horizon.gameId = GameId::forzaHorizon5;
    rig.run(horizon, 1, 1.0);
    EXPECT_FALSE(rules.session().referenceRebuildPending());
    EXPECT_EQ(rules.extras().lastLapRewindAt, std::nullopt);
    EXPECT_EQ(rules.extras().lastLapNumber, 2);
}

// ---- calculatePmrDelta ----

// 1 km in 60 s, slower in the second half: 0 .. 0.5 km in 20 s, then 40 s.
LapTelemetry unevenLap(double lapTime = 60.0) {
    LapTelemetry lap;
    lap.lapTime = lapTime;
    for (int i = 0; i <= 10; ++i) {
        const double d = i * 0.1;
        lap.distanceSamples.push_back(d);
        lap.timeSamples.push_back(d <= 0.5 ? d * 40.0 : 20.0 + (d - 0.5) * 80.0);
    }
    return lap;
}

struct PmrDeltaCase {
    std::string name;
    double distance;
    double lapTime;
    // The lap time minus the reference time at that distance, so positive means slower; nullopt
    // means no delta.
    std::optional<double> expected;
};

void PrintTo(const PmrDeltaCase& c, std::ostream* os) {
    *os << c.name;
}

class PmrDelta : public ::testing::TestWithParam<PmrDeltaCase> {};

TEST_P(PmrDelta, InterpolatesInTheReferenceLap) {
    const auto& c = GetParam();
    LiveRig rig;
    rig.state().lap.completedLaps.add(unevenLap());
    const auto delta = rig.core.calculatePmrDelta(false, c.distance, c.lapTime);
    ASSERT_EQ(delta.has_value(), c.expected.has_value());
    if (delta) {
        EXPECT_NEAR(*delta, *c.expected, 1e-9);
    }
}

// At 0.25 km the reference is 10 s, so 11.0 gives 1.0; at 0.75 km it is 20 + 0.25 × 80 = 40 s, so
// 38.0 gives -2.0. Outside the samples the nearest end counts: 0 s before, 60 s after. At 0.04 km
// the reference is 1.6 s: a timer of 2.0 gives 0.4, but 20.5 is taken as left over from the lap
// before and gives nothing.
INSTANTIATE_TEST_SUITE_P(Distances, PmrDelta,
                         ::testing::Values(PmrDeltaCase{"first_half", 0.25, 11.0, 1.0},
                                           PmrDeltaCase{"second_half", 0.75, 38.0, -2.0},
                                           PmrDeltaCase{"on_a_sample", 0.6, 28.0, 0.0},
                                           PmrDeltaCase{"before_the_first_sample", -0.1, 1.0, 1.0},
                                           PmrDeltaCase{"beyond_the_last_sample", 1.2, 65.0, 5.0},
                                           PmrDeltaCase{"start_zone_with_an_old_lap_timer", 0.04, 20.5,
                                                        std::nullopt},
                                           PmrDeltaCase{"start_zone_with_a_fresh_lap_timer", 0.04, 2.0, 0.4},
                                           PmrDeltaCase{"nan_distance", kNaN, 10.0, std::nullopt},
                                           PmrDeltaCase{"infinite_lap_time", 0.5, kInf, std::nullopt}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(PmrDeltaReference, NeedsTenSamplesOverHalfAKilometre) {
    LiveRig rig;
    auto& laps = rig.state().lap.completedLaps;
    // Clears first, so the lap under test is the only one that could serve as the reference.
    const auto onlyLap = [&](model::LapTelemetry lap) {
        laps.clear();
        laps.add(std::move(lap));
    };
    EXPECT_EQ(rig.core.calculatePmrDelta(false, 0.3, 20.0), std::nullopt); // no laps

    // The counts are asserted because rounding in the steps could add or drop a sample, and the
    // case would then test another rule. This lap is long enough and fails on its count alone; the
    // next has enough samples and fails on its length.
    ASSERT_EQ(evenLap(60.0, 0.8, 0.1).distanceSamples.size(), 9u);
    onlyLap(evenLap(60.0, 0.8, 0.1)); // 9 samples
    EXPECT_EQ(rig.core.calculatePmrDelta(false, 0.3, 20.0), std::nullopt);

    ASSERT_EQ(evenLap(60.0, 0.36, 0.04).distanceSamples.size(), 10u);
    onlyLap(evenLap(60.0, 0.36, 0.04)); // 10 samples over 0.36 km
    EXPECT_EQ(rig.core.calculatePmrDelta(false, 0.3, 20.0), std::nullopt);

    onlyLap(evenLap(60.0, 0.45, 0.05)); // 10 samples over 0.45 km
    EXPECT_EQ(rig.core.calculatePmrDelta(false, 0.3, 20.0), std::nullopt);

    onlyLap(evenLap(60.0, 0.5, 0.05)); // 11 samples over 0.5 km
    EXPECT_TRUE(rig.core.calculatePmrDelta(false, 0.3, 20.0).has_value());

    onlyLap(evenLap(0.0)); // no lap time: never the best
    EXPECT_EQ(rig.core.calculatePmrDelta(false, 0.3, 20.0), std::nullopt);
}

TEST(PmrDeltaReference, IsTheLastLapOrTheFastest) {
    LiveRig rig;
    // Reference times at 0.5 km: 30 s, 25 s, 27.5 s, 25 s (a later equal lap).
    auto fastEarly = evenLap(50.0);
    // Only the time at 0.5 km differs from the other 50 s lap, so the delta there tells which was
    // chosen: 26 - 24 = 2 against 26 - 25 = 1. The lap of -1 s added last must not pass for the
    // fastest.
    auto fastLate = unevenLap(50.0);
    fastLate.timeSamples = fastEarly.timeSamples;
    fastLate.timeSamples[5] = 24.0;
    for (auto lap : {evenLap(60.0), fastEarly, evenLap(55.0), fastLate, evenLap(-1.0)}) {
        rig.state().lap.completedLaps.add(std::move(lap));
    }

    // The fastest, the later of two equal: 24 s at 0.5 km.
    EXPECT_NEAR(*rig.core.calculatePmrDelta(false, 0.5, 26.0), 2.0, 1e-9);
    // The last lap, whatever its time: -0.5 s at 0.5 km.
    EXPECT_NEAR(*rig.core.calculatePmrDelta(true, 0.5, 26.0), 26.5, 1e-9);
}

TEST(PmrDeltaReference, ShortTimeSeriesIsReportedAndGivesNone) {
    LiveRig rig;
    auto lap = evenLap(60.0);
    // Leaves times for 0 to 0.3 km only, while the distances still go on to 1 km. At 0.65 km there
    // is no time to interpolate; at 0.15 km the reference is 9 s, so 10.0 gives 1.0.
    lap.timeSamples.resize(4);
    rig.state().lap.completedLaps.add(lap);
    EXPECT_EQ(rig.core.calculatePmrDelta(false, 0.65, 40.0), std::nullopt);
    EXPECT_EQ(rig.reporter->reportsWith("liveCore", "operation", "calculatePmrDelta"), 1u);
    // Inside the samples it has, it still answers.
    EXPECT_NEAR(*rig.core.calculatePmrDelta(false, 0.15, 10.0), 1.0, 1e-9);
}

} // namespace
} // namespace halvex::live
