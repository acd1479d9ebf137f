// Which lap a stop stores, under which number, and when the last saved lap
// (or the Project Motor Racing lap its handler kept) stands in for it.

#include "recording/stop_lap_rules.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::recording {
namespace {

using model::GameId;

// One stop and the decision expected of it. The flags default to false, so a row spells them out
// only when a snapshot or a completed Project Motor Racing lap is involved, or when it must reach
// the printed line after them.
struct StopCase {
    const char* name;
    StopLapInputs in;
    // Compared for dropped laps too: a decision not to store still names the lap it was about.
    std::optional<std::int64_t> lapNumber;
    bool stored;
    bool useSnapshot = false;
    bool pmrCompletedLap = false;
    const char* line = nullptr; // the one printed line, when one is expected
};

// Both distances get the same value, so a case cannot tell which of the two the rules read.
StopSnapshotFacts snapshotOf(std::int64_t lap, double distanceKm) {
    return {
        .lapNumber = lap, .hasPackets = true, .distanceKm = distanceKm, .lastSeriesDistanceKm = distanceKm};
}

class StopLapTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopLapTest, DecidesTheLapAndWhetherItIsStored) {
    const auto& c = GetParam();
    const auto decision = decideStopLap(c.in);
    EXPECT_EQ(decision.lapNumber, c.lapNumber);
    EXPECT_EQ(decision.shouldPersist, c.stored);
    EXPECT_EQ(decision.useSnapshot, c.useSnapshot);
    EXPECT_EQ(decision.pmrCompletedLap, c.pmrCompletedLap);
    if (c.line != nullptr) {
        // Must stop the test here when the count is wrong, because the next line indexes the first
        // element.
        ASSERT_EQ(decision.lines.size(), 1u);
        EXPECT_EQ(decision.lines[0], c.line);
    } else {
        EXPECT_TRUE(decision.lines.empty());
    }
}

// A Forza Motorsport lap 4 on a 5 km track after three recorded laps.
StopLapInputs forzaLap4(double distanceKm) {
    // The frame counts from zero, so its lap 3 is lap 4 here. Lap 3 is both recorded and in the
    // snapshot, which leaves the distance as the only thing that decides: 90% of 5 km is 4.5 km,
    // so 4.5 stores and 4.4999 drops.
    return {.game = GameId::forzaMotorsport,
            .distanceKm = distanceKm,
            .trackLengthKm = 5.0,
            .finalLastLap = 100.0,
            .frameLap = 3,
            .lapTelemetryLap = 4,
            .currentLapNumber = 4,
            .recordedLaps = {1, 2, 3},
            .lapPacketsEmpty = false,
            .snapshot = snapshotOf(3, 5.0)};
}

// An F1 25 lap 2 into a track whose length is not known.
StopLapInputs f1UnknownTrack(double distanceKm, double lastLap) {
    // A track length of 0 means unknown, so no share of the lap can be worked out and a minimum
    // distance applies instead. Unlike the Forza inputs, the frame's lap equals the current lap
    // number.
    return {.game = GameId::f125,
            .distanceKm = distanceKm,
            .trackLengthKm = 0.0,
            .finalLastLap = lastLap,
            .frameLap = 2,
            .lapTelemetryLap = 2,
            .currentLapNumber = 2,
            .recordedLaps = {1},
            .lapPacketsEmpty = false,
            .lapSeriesLastDistanceKm = distanceKm,
            .snapshot = snapshotOf(1, 0.0)};
}

// A Project Motor Racing recording on a 3 km track, in lap `lap`, with the
// adapter's last completed lap `completed` (95.5 s).
StopLapInputs pmrLap(std::int64_t lap, double distanceKm, std::vector<std::int64_t> recorded,
                     std::optional<StopSnapshotFacts> snapshot, std::int64_t completed) {
    // The completed lap's time follows its number: passing 0 for `completed` also clears the time,
    // as for a recording whose first lap is still under way.
    return {.game = GameId::projectMotorRacing,
            .distanceKm = distanceKm,
            .trackLengthKm = 3.0,
            .finalLastLap = 0.0,
            .frameLap = lap - 1,
            .lapTelemetryLap = lap,
            .currentLapNumber = lap,
            .recordedLaps = std::move(recorded),
            .lapPacketsEmpty = false,
            .snapshot = snapshot,
            .pmrFrame = true,
            .pmrLastCompletedLap = completed,
            .pmrLastCompletedLapTime = completed > 0 ? 95.5 : 0.0};
}

// Leaves a gap that the snapshot of lap 3 can fill. At 0.3 km lap 4 has hardly begun, so lap 3 is
// stored in its place. At 3 km lap 4 is past halfway and keeps its number, but is dropped for
// being short of 90%.
StopLapInputs forzaAfterUnsavedRollOver(double distanceKm) {
    auto in = forzaLap4(distanceKm);
    in.recordedLaps = {1, 2}; // lap 3 reached the snapshot, not the recording
    return in;
}

// Le Mans Ultimate during lap 6 (the frame's lap 5), the game reporting its
// last lap, lap 5 already stored.
StopLapInputs lmuInLap6() {
    // The decision names lap 5, the one the reported time belongs to, and since that is already
    // among the recorded laps nothing is stored a second time.
    return {.game = GameId::lmu,
            .distanceKm = 0.4,
            .trackLengthKm = 5.0,
            .finalLastLap = 101.2,
            .frameLap = 5,
            .lapTelemetryLap = 6,
            .currentLapNumber = 6,
            .recordedLaps = {1, 2, 3, 4, 5},
            .lapPacketsEmpty = false,
            .snapshot = snapshotOf(5, 5.0)};
}

// Has neither packets nor a snapshot, so there is nothing to store from, yet the decision still
// carries lap number 1.
StopLapInputs nothingRecorded() {
    return {.game = GameId::forzaMotorsport,
            .distanceKm = 1.0,
            .trackLengthKm = 5.0,
            .lapTelemetryLap = 1,
            .currentLapNumber = 1,
            .lapPacketsEmpty = true};
}

// After the inputs come the lap number, whether it is stored, the snapshot flag and the
// completed-lap flag. For Project Motor Racing completion outweighs distance: lap 3 at 0.5 of 3 km
// is stored because the adapter completed it, while lap 4 at 2.9 km, about 97%, is skipped because
// the last completed lap is 3. The lambda turns the row's name into the test's name, so names must
// be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Stops, StopLapTest,
    ::testing::Values(
        StopCase{"ForzaAt95PercentStores", forzaLap4(4.75), 4, true},
        StopCase{"ForzaAt80PercentDrops", forzaLap4(4.0), 4, false},
        StopCase{"ForzaAtExactly90PercentStores", forzaLap4(4.5), 4, true},
        StopCase{"ForzaJustShortOf90PercentDrops", forzaLap4(4.4999), 4, false},
        StopCase{"F1HalfAKilometreOfAnUnknownTrackDrops", f1UnknownTrack(0.5, 0.0), 2, false},
        StopCase{"F1PastTheMinimumWithAReportedLapStores", f1UnknownTrack(1.2, 91.3), 2, true},
        StopCase{"AnUnsavedLapBeforeAHardlyBegunOneIsStoredFromTheSnapshot", forzaAfterUnsavedRollOver(0.3),
                 3, true, true},
        StopCase{"ALapInProgressPastHalfwayKeepsItsOwnNumber", forzaAfterUnsavedRollOver(3.0), 4, false},
        StopCase{"LmuInLap6WithLap5StoredStoresNothing", lmuInLap6(), 5, false},
        StopCase{"NoPacketsNoSnapshotNothing", nothingRecorded(), 1, false},
        StopCase{"PmrCompletedLapStoredAlthoughShort", pmrLap(3, 0.5, {1, 2}, snapshotOf(2, 3.0), 3), 3, true,
                 false, true},
        StopCase{"PmrLapKeptWhilePausedIsStoredFromTheSnapshot", pmrLap(3, 0.1, {1}, snapshotOf(2, 3.0), 2),
                 2, true, true, true},
        StopCase{"PmrLapBeyondTheLastCompletedSnapshotIsSkipped",
                 pmrLap(4, 2.9, {1, 2, 3}, snapshotOf(3, 3.0), 3), 4, false, false, false,
                 "[stopRecording] PMR: Skipping lap 4 because it is beyond last completed snapshot (3)."},
        StopCase{"PmrIncompleteFirstLapIsSkipped", pmrLap(1, 2.9, {}, std::nullopt, 0), 1, false, false,
                 false, "[stopRecording] PMR: Skipping incomplete lap 1 (lastCompleted=0, lastSaved=0)"},
        StopCase{"PmrLapAlreadyStoredStaysSo", pmrLap(3, 0.2, {1, 2, 3}, snapshotOf(3, 3.0), 3), 3, false}),
    [](const auto& param) { return std::string(param.param.name); });

// The lap in progress had covered 0.3 km; the decision must carry the snapshot's 5 km instead,
// while the candidate number still tells which lap was being driven.
TEST(StopLapRules, TheSnapshotsDistanceBecomesTheLapsWhenItStandsIn) {
    const auto decision = decideStopLap(forzaAfterUnsavedRollOver(0.3));
    EXPECT_DOUBLE_EQ(decision.distanceKm, 5.0);
    EXPECT_EQ(decision.candidateLapNumber, 4);
}

// The decision reports the 0.9 km minimum along with the flag, so a caller can name the limit that
// 0.5 km fell short of.
TEST(StopLapRules, F1BelowTheMinimumSaysHowFarItWas) {
    const auto decision = decideStopLap(f1UnknownTrack(0.5, 0.0));
    EXPECT_TRUE(decision.belowF1Minimum);
    EXPECT_DOUBLE_EQ(decision.f1MinimumKm, 0.9);
}

// The sectors stored with a Project Motor Racing lap of 95.5 s.
struct PmrSectorCase {
    const char* name;
    // Empty means the game left no pending sectors, which is different from sectors that do not
    // add up.
    std::vector<double> pending;
    std::vector<double> newestCompleted;
    std::array<double, 3> current;
    std::array<double, 3> expected;
};

class PmrStopSectorsTest : public ::testing::TestWithParam<PmrSectorCase> {};

TEST_P(PmrStopSectorsTest, FollowTheGamesSectorsWhenTheyAddUp) {
    const auto& c = GetParam();
    // The live sectors go in first, although a row lists them after the pending and newest ones.
    // The 95.5 s is the lap time the sectors are measured against.
    const auto sectors = pmrStopSectors(c.current, c.pending, c.newestCompleted, 95.5);
    for (std::size_t i = 0; i < 3; ++i) {
        // A tolerance is needed because the third sector may come from a subtraction.
        EXPECT_NEAR(sectors[i], c.expected[i], 1e-9) << "sector " << i + 1;
    }
}

// Pending sectors of 31, 32 and 32.4 sum to 95.4, close enough to 95.5 to be kept. A sum of 73 is
// not, so the newest completed lap's sectors replace them, even though those sum to 94. Without a
// newest lap the first two stay and the third becomes 95.5 - 63 = 32.5. With nothing pending the
// live sectors are returned untouched, even when a newest lap exists.
INSTANTIATE_TEST_SUITE_P(
    Sectors, PmrStopSectorsTest,
    ::testing::Values(
        PmrSectorCase{"PendingThatAddUp", {31.0, 32.0, 32.4}, {}, {1.0, 2.0, 3.0}, {31.0, 32.0, 32.4}},
        PmrSectorCase{"PendingOffByMoreThanATenthTakeTheNewestLap",
                      {31.0, 32.0, 10.0},
                      {30.0, 31.0, 33.0},
                      {1.0, 2.0, 3.0},
                      {30.0, 31.0, 33.0}},
        PmrSectorCase{"OffWithoutANewestLapTheThirdIsTheRest",
                      {31.0, 32.0, 0.0},
                      {},
                      {31.0, 32.0, 0.0},
                      {31.0, 32.0, 32.5}},
        PmrSectorCase{
            "NoPendingSectorsLeaveTheLiveOnes", {}, {30.0, 31.0, 33.0}, {1.0, 2.0, 3.0}, {1.0, 2.0, 3.0}}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace halvex::recording
