#include "live/live_aggregates.h"
#include "live/live_core.h"
#include "live_fakes.h"
#include "support/strategy_stints.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::live {
namespace {

using test_support::stint;

using model::GameId;
using model::ReferenceLapType;
using model::TireType;
using telemetry::TelemetryFrame;
using testing::drivingFrame;
using testing::evenLap;
using testing::LiveRig;
using namespace std::chrono_literals;

using Sectors = std::array<double, 3>;

constexpr double kTrackKm = 5.0;

// A Project Motor Racing frame `lapKm` into a 5 km lap, `lapTime` into it.
TelemetryFrame pmrAt(double lapKm, double lapTime) {
    auto f = drivingFrame(GameId::projectMotorRacing);
    f.trackDistanceKm = kTrackKm;
    f.lapDistance = lapKm;
    f.currentLap = lapTime;
    return f;
}

// Tyre wear (every wheel, %) and fuel during lap `lap`: 2 % and 2.5 of fuel a lap.
double wearIn(std::int64_t lap) {
    return 10.0 + 2.0 * static_cast<double>(lap - 1);
}
double fuelIn(std::int64_t lap, double share) {
    return 60.0 - 2.5 * (static_cast<double>(lap - 1) + share);
}

// Drives lap `lap` of Project Motor Racing through the core and ends it: the
// live sector times are `sectors` when the line is crossed and the game
// reports `lapTime` as the last lap in the frame that shows lap `lap + 1`.
void drivePmrLap(LiveRig& rig, std::int64_t lap, const Sectors& sectors, double lapTime,
                 bool inPitsAtLine = false) {
    for (int i = 1; i <= 10; ++i) {
        const double km = kTrackKm * i / 10.0 - 0.01;
        auto f = pmrAt(km, lapTime * i / 10.0);
        f.tireWearFrontLeft = f.tireWearFrontRight = f.tireWearRearLeft = f.tireWearRearRight = wearIn(lap);
        f.fuel = fuelIn(lap, i / 10.0);
        rig.run(f, lap, km);
    }
    rig.state().delta.liveSectorTimes = sectors;
    auto line = pmrAt(0.01, 0.2);
    line.lastLap = lapTime;
    line.inPits = inPitsAtLine;
    line.tireWearFrontLeft = line.tireWearFrontRight = line.tireWearRearLeft = line.tireWearRearRight =
        wearIn(lap + 1);
    line.fuel = fuelIn(lap + 1, 0.0);
    rig.run(line, lap + 1, 0.01);
}

bool logged(const LiveRig& rig, const std::string& text) {
    return std::any_of(rig.lines.begin(), rig.lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// ---- Closing the lap's series ----

struct ClosingCase {
    std::string name;
    double lastKm;   // the series' last distance sample
    double lastTime; // and its time
    bool closed;     // a closing sample (K, U) is appended
};

void PrintTo(const ClosingCase& c, std::ostream* os) {
    *os << c.name;
}

class ClosingSample : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(ClosingSample, IsAddedUnlessTheSeriesReachesTheLine) {
    LiveRig rig;
    rig.run(pmrAt(1.0, 20.0), 1, 1.0);
    auto& series = rig.state().lap.lapTelemetry;
    series.distanceSamples = {1.0, GetParam().lastKm};
    series.timeSamples = {20.0, GetParam().lastTime};

    auto line = pmrAt(0.01, 0.2);
    line.lastLap = 90.5;
    rig.run(line, 2, 0.01);

    const auto& draft = rig.state().lap.draftTelemetry;
    if (GetParam().closed) {
        ASSERT_EQ(draft.distanceSamples.size(), 3u);
        EXPECT_EQ(draft.distanceSamples.back(), kTrackKm);
        EXPECT_EQ(draft.timeSamples.back(), 90.5);
    } else {
        EXPECT_EQ(draft.distanceSamples.size(), 2u);
        EXPECT_EQ(draft.timeSamples.back(), GetParam().lastTime);
    }
    EXPECT_EQ(draft.distanceSamples.size(), draft.timeSamples.size());
    // The lap's time is the game's, not the timer's last reading (20 s here).
    EXPECT_EQ(draft.lapTime, 90.5);
    EXPECT_EQ(rig.state().lap.completedLaps.summaries().back().lapTime, 90.5);
}

INSTANTIATE_TEST_SUITE_P(
    Series, ClosingSample,
    ::testing::Values(ClosingCase{"at_99_percent_in_time", 0.99 * kTrackKm, 90.48, false},
                      ClosingCase{"at_95_percent", 0.95 * kTrackKm, 90.48, true},
                      ClosingCase{"at_the_line_but_early", 0.99 * kTrackKm, 90.3, true},
                      // The 98 % edge belongs to the line.
                      ClosingCase{"at_exactly_98_percent", 0.98 * kTrackKm, 90.48, false},
                      ClosingCase{"just_short_of_98_percent", 0.9799 * kTrackKm, 90.48, true}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(LapCompletion, SectorThreeIsTheRestOfTheLapTime) {
    LiveRig rig;
    rig.run(pmrAt(1.0, 20.0), 1, 1.0);
    rig.state().delta.liveSectorTimes = {30.1, 0.0, 0.0};
    auto line = pmrAt(0.01, 0.2);
    line.lastLap = 95.0;
    rig.run(line, 2, 0.01);

    const auto& sectors = rig.state().lap.draftTelemetry.sectors;
    ASSERT_EQ(sectors.size(), 3u);
    EXPECT_EQ(sectors[0], 30.1);
    EXPECT_EQ(sectors[1], 0.0);
    EXPECT_NEAR(sectors[2], 64.9, 1e-9);
    EXPECT_EQ(rig.state().lap.liveLastLapTime, 95.0);
}

TEST(LapCompletion, MissingLiveSectorsTakeTheSeriesOwnAndNoLapTimeSkipsTheClose) {
    LiveRig rig;
    rig.run(pmrAt(1.0, 0.0), 1, 1.0);
    auto& series = rig.state().lap.lapTelemetry;
    series.sectors = {31.0, 32.0, -1.0};
    series.timeSamples.assign(series.timeSamples.size(), 0.0);
    series.lapTime = 0.0;
    rig.state().delta.liveSectorTimes = {0.0, std::nan(""), 0.0};
    rig.run(pmrAt(0.01, 0.0), 2, 0.01);

    const auto& draft = rig.state().lap.draftTelemetry;
    EXPECT_EQ(draft.sectors, (std::vector<double>{31.0, 32.0, 0.0}));
    EXPECT_EQ(draft.distanceSamples.size(), draft.timeSamples.size());
    EXPECT_EQ(rig.state().lap.liveLastLapTime, 0.0);
}

// ---- Sector display, colours, best sectors ----

TEST(LapCompletion, ColoursCompareWithTheReferenceAndTheSessionBest) {
    LiveRig rig;
    rig.context.referenceLap = ReferenceLapType::lastLap;
    rig.run(pmrAt(1.0, 20.0), 1, 1.0);
    auto& sec = rig.state().sectors;
    sec.lastLapSectors = {29.97, 29.90, 30.20};
    sec.sessionBestSectors = {29.50, 29.50, 30.10};
    drivePmrLap(rig, 1, {30.00, 30.00, 30.00}, 90.0);

    EXPECT_EQ(sec.referenceSectors, (Sectors{29.97, 29.90, 30.20}));
    EXPECT_EQ(sec.comparisonBestSectors, (Sectors{29.50, 29.50, 30.10}));
    EXPECT_EQ(sec.displayedSectorTimes, (Sectors{30.00, 30.00, 30.00}));
    // 0.03 s slower: close; 0.10 s slower: slower; faster than the session's best: best.
    EXPECT_EQ(sec.sectorColors, (std::array{SectorColor::close, SectorColor::slower, SectorColor::best}));
    EXPECT_EQ(sec.finalLapSectors, (Sectors{30.00, 30.00, 30.00}));
    EXPECT_EQ(sec.sessionBestSectors, (Sectors{29.50, 29.50, 30.00}));
    EXPECT_EQ(sec.liveBestSectors, sec.sessionBestSectors);
    EXPECT_TRUE(logged(rig, "[PMR SectorDebug] freeze lap=2"));
}

TEST(LapCompletion, BestLapReferenceBeforeAnyBestLapIsTheSessionBest) {
    LiveRig rig;
    rig.context.referenceLap = ReferenceLapType::bestLap;
    rig.run(pmrAt(1.0, 20.0), 1, 1.0);
    rig.state().sectors.sessionBestSectors = {29.0, 30.0, 31.0};
    drivePmrLap(rig, 1, {30.0, 30.0, 30.0}, 90.0);
    EXPECT_EQ(rig.state().sectors.referenceSectors, (Sectors{29.0, 30.0, 31.0}));
    // The lap had no reference to beat: it becomes the best lap.
    EXPECT_EQ(rig.state().sectors.bestLapSectors, (Sectors{30.0, 30.0, 30.0}));
}

TEST(LapCompletion, LeMansAndHorizonLeaveTheDisplayToTheirHandlers) {
    for (const auto game : {GameId::lmu, GameId::forzaHorizon5}) {
        LiveRig rig;
        auto f = drivingFrame(game);
        f.lapDistance = 2.0;
        rig.run(f, 1, 2.0);
        auto& d = rig.state().delta;
        auto& sec = rig.state().sectors;
        sec.sessionBestSectors = {29.0, 30.0, 31.0};
        d.liveSectorTimes = {30.0, 30.0, 0.0};
        d.liveDelta = 0.4;
        auto line = drivingFrame(game);
        line.lapDistance = 0.01;
        line.lastLap = 91.0;
        rig.run(line, 2, 0.01);

        EXPECT_EQ(sec.finalLapSectors, (Sectors{0.0, 0.0, 0.0}));
        EXPECT_EQ(sec.sessionBestSectors, (Sectors{29.0, 30.0, 31.0}));
        EXPECT_EQ(sec.displayedSectorTimes, (Sectors{0.0, 0.0, 0.0}));
        EXPECT_EQ(sec.sectorColors, (std::array{SectorColor::none, SectorColor::none, SectorColor::none}));
        EXPECT_EQ(d.liveDelta, 0.0) << model::enumName(game);
        EXPECT_EQ(d.liveSectorTimes, (Sectors{0.0, 0.0, 0.0}));
    }
}

// ---- The hold of the sectors and the delta ----

TEST(LapCompletion, HoldsTheLapForFiveSecondsThenSettlesIt) {
    LiveRig rig;
    rig.run(pmrAt(1.0, 20.0), 1, 1.0);
    drivePmrLap(rig, 1, {30.0, 31.0, 29.0}, 90.0);
    auto& d = rig.state().delta;
    auto& sec = rig.state().sectors;

    // Lap 1 ended (N = 2): the completion delta is taken and held.
    EXPECT_TRUE(sec.sectorFreezeActive);
    EXPECT_TRUE(sec.deltaFrozen);
    EXPECT_FALSE(sec.deltaFreezePending);
    EXPECT_EQ(sec.frozenDelta, 0.0);
    ASSERT_TRUE(rig.timers.armed(LapTimer::hold));
    EXPECT_EQ(rig.timers.armed(LapTimer::hold)->delay, 5s);
    EXPECT_EQ(rig.timers.armed(LapTimer::sectorFallback)->delay, 6s);
    EXPECT_EQ(rig.timers.armed(LapTimer::deltaFallback)->delay, 6s);

    // Lap 2 is 2 s slower: its delta is held while the live delta runs on.
    drivePmrLap(rig, 2, {31.0, 32.0, 29.0}, 92.0);
    EXPECT_EQ(sec.frozenDelta, 2.0);
    EXPECT_EQ(d.liveDelta, 2.0);
    d.liveDelta = -0.3;
    EXPECT_EQ(rig.core.displayDelta(), 2.0);
    EXPECT_EQ(sec.displayedSectorTimes, (Sectors{31.0, 32.0, 29.0}));
    EXPECT_TRUE(logged(rig, "[DeltaDebug] freeze-at-result lap=3"));

    rig.timers.fireAll(rig.core);
    EXPECT_FALSE(sec.sectorFreezeActive);
    EXPECT_FALSE(sec.deltaFrozen);
    EXPECT_EQ(rig.core.displayDelta(), -0.3);
    EXPECT_EQ(sec.displayedSectorTimes, (Sectors{0.0, 0.0, 0.0}));
    EXPECT_EQ(sec.lastLapSectors, (Sectors{31.0, 32.0, 29.0}));
    EXPECT_EQ(sec.sessionBestSectors, (Sectors{30.0, 31.0, 29.0}));
    EXPECT_EQ(sec.sessionBestSectors, sec.liveBestSectors);
    // The fallbacks found nothing left to release.
    EXPECT_FALSE(logged(rig, "fallback-unfreeze"));
}

TEST(LapCompletion, AtLapOneThePendingDeltaIsReleasedByTheFallback) {
    LiveRig rig;
    rig.state().lap.currentLapNumber = 3;
    rig.run(pmrAt(1.0, 20.0), 3, 1.0);
    // A session starting again at lap 1 completes a lap too.
    drivePmrLap(rig, 3, {30.0, 31.0, 29.0}, 90.0);
    auto& d = rig.state().delta;
    auto& sec = rig.state().sectors;
    ASSERT_EQ(rig.state().lap.completedLaps.size(), 1u);
    EXPECT_EQ(rig.state().lap.currentLapNumber, 4);

    auto restart = pmrAt(0.02, 0.3);
    restart.lastLap = 91.0;
    rig.state().delta.liveDelta = 0.8;
    rig.run(restart, 1, 0.02);
    EXPECT_EQ(rig.state().lap.currentLapNumber, 1);
    EXPECT_EQ(d.liveDelta, 0.8); // untouched: lap 1 has nothing to compare with
    EXPECT_TRUE(sec.deltaFreezePending);

    rig.timers.fire(LapTimer::hold, rig.core);
    EXPECT_TRUE(sec.deltaFreezePending);
    rig.timers.fire(LapTimer::deltaFallback, rig.core);
    EXPECT_FALSE(sec.deltaFreezePending);
    EXPECT_FALSE(sec.deltaFrozen);
    EXPECT_TRUE(logged(rig, "[DeltaDebug] fallback-unfreeze triggered pending=true freeze=false"));
}

TEST(LapCompletion, TheSectorFallbackReleasesAHoldLeftOn) {
    LiveRig rig;
    rig.run(pmrAt(1.0, 20.0), 1, 1.0);
    drivePmrLap(rig, 1, {30.0, 31.0, 29.0}, 90.0);
    // The hold's own timer was lost; six seconds after the lap the fallback ends it.
    ASSERT_TRUE(rig.timers.fire(LapTimer::sectorFallback, rig.core));
    EXPECT_FALSE(rig.state().sectors.sectorFreezeActive);
    EXPECT_EQ(rig.state().sectors.displayedSectorTimes, (Sectors{0.0, 0.0, 0.0}));
    EXPECT_TRUE(logged(rig, "[SectorDebug] fallback-unfreeze triggered"));
}

TEST(LapCompletion, AnOlderLapsTimerNeverUndoesANewerLap) {
    LiveRig rig;
    rig.run(pmrAt(1.0, 20.0), 1, 1.0);
    drivePmrLap(rig, 1, {30.0, 31.0, 29.0}, 90.0);
    const auto firstLap = rig.timers.armed(LapTimer::hold)->generation;

    drivePmrLap(rig, 2, {31.0, 32.0, 29.0}, 92.0);
    const auto held = rig.state().delta;
    ASSERT_NE(rig.timers.armed(LapTimer::hold)->generation, firstLap);
    // The first lap's timers end now, after the second lap was completed.
    for (const auto slot : {LapTimer::hold, LapTimer::sectorFallback, LapTimer::deltaFallback}) {
        rig.core.lapTimerEnded(slot, firstLap);
    }
    EXPECT_EQ(rig.state().delta, held);
    EXPECT_TRUE(rig.state().sectors.sectorFreezeActive);
    EXPECT_TRUE(rig.state().sectors.deltaFrozen);
}

TEST(LapCompletion, AResetWithinTheHoldLeavesNothingOfIt) {
    struct Reset {
        const char* name;
        void (*run)(LiveRig&);
    };
    const Reset resets[] = {
        {"session_reset", [](LiveRig& rig) { rig.core.resetLapCompletionState(); }},
        {"sector_reset", [](LiveRig& rig) { rig.core.clearSectorsAndDeltaForSessionReset(); }},
    };
    for (const auto& reset : resets) {
        LiveRig rig;
        rig.run(pmrAt(1.0, 20.0), 1, 1.0);
        drivePmrLap(rig, 1, {30.0, 31.0, 29.0}, 90.0);
        drivePmrLap(rig, 2, {31.0, 32.0, 29.0}, 92.0);
        const auto generation = rig.timers.armed(LapTimer::hold)->generation;

        reset.run(rig);
        EXPECT_GE(rig.timers.cancels, 1) << reset.name;
        EXPECT_FALSE(rig.timers.armed(LapTimer::hold)) << reset.name;
        auto& d = rig.state().delta;
        auto& sec = rig.state().sectors;
        EXPECT_FALSE(sec.sectorFreezeActive) << reset.name;
        EXPECT_FALSE(sec.deltaFrozen) << reset.name;
        EXPECT_FALSE(sec.deltaFreezePending) << reset.name;

        // New values after the reset; a timer of the old hold that still ends
        // (already due when it was stopped) changes none of them.
        d.liveSectorTimes = {28.0, 27.0, 26.0};
        sec.displayedSectorTimes = {28.0, 0.0, 0.0};
        const auto after = rig.state();
        for (const auto slot : {LapTimer::hold, LapTimer::sectorFallback, LapTimer::deltaFallback}) {
            rig.core.lapTimerEnded(slot, generation);
        }
        EXPECT_EQ(rig.state(), after) << reset.name;
        EXPECT_EQ(sec.lastLapSectors, (Sectors{0.0, 0.0, 0.0})) << reset.name;
        EXPECT_EQ(sec.sessionBestSectors, (Sectors{0.0, 0.0, 0.0})) << reset.name;
    }
}

// ---- The average lap the dashboard reads ----

// The core keeps the average of the completed laps at each lap's end, and
// every way of emptying the laps empties it too, so a reader never sees the
// average of laps that are gone.
TEST(LapCompletion, TheAverageLapFollowsTheCompletedLapsAndGoesWithThem) {
    struct Clear {
        const char* name;
        std::function<void(LiveCore&)> clear;
    };
    const std::vector<Clear> clears{
        {"session reset", [](LiveCore& core) { core.clearLapSeriesForSessionReset(); }},
        {"track change", [](LiveCore& core) { core.resetSectorsForTrackChange(); }},
        {"lap restarted afresh", [](LiveCore& core) { core.restartLapAt(1, true); }},
    };
    for (const Clear& c : clears) {
        LiveRig rig;
        drivePmrLap(rig, 1, {30.0, 31.0, 34.0}, 95.0);
        drivePmrLap(rig, 2, {31.0, 32.0, 34.0}, 97.0);
        drivePmrLap(rig, 3, {31.0, 32.0, 36.0}, 99.0);
        const auto& lap = rig.state().lap;
        EXPECT_EQ(lap.averageLapTime, getAverageLap(lap.completedLaps.summaries())) << c.name;
        EXPECT_EQ(lap.averageLapTime, 98.0) << c.name; // the first lap is not counted

        c.clear(rig.core);
        EXPECT_EQ(lap.completedLaps.size(), 0U) << c.name;
        EXPECT_EQ(lap.averageLapTime, 0.0) << c.name;
    }
}

// ---- Each game's own best lap ----

TEST(LapCompletion, EachGameKeepsItsOwnBestLapReference) {
    LiveRig rig;
    // Forza Motorsport's session knows an 80 s lap.
    rig.rules.forzaMotorsport().session().updateReferenceLaps(evenLap(80.0, kTrackKm), true);

    // The user switches to Project Motor Racing: the session starts again.
    rig.core.clearLapSeriesForSessionReset();
    rig.core.resetLapCompletionState();
    rig.run(pmrAt(1.0, 20.0), 1, 1.0);
    drivePmrLap(rig, 1, {30.0, 31.0, 34.0}, 95.0);
    const auto& lap = rig.state().lap;
    EXPECT_EQ(lap.referenceBestLapTime, 95.0);
    EXPECT_EQ(rig.state().sectors.bestLapSectors, (Sectors{30.0, 31.0, 34.0}));

    // A slower lap is no best lap: the reference is the game's own 95 s.
    drivePmrLap(rig, 2, {31.0, 32.0, 34.0}, 97.0);
    EXPECT_EQ(lap.referenceBestLapTime, 95.0);
    EXPECT_EQ(rig.state().sectors.bestLapSectors, (Sectors{30.0, 31.0, 34.0}));
    EXPECT_EQ(lap.averageLapTime, 97.0);

    // Forza Horizon 5 has no best lap of its own.
    auto horizon = drivingFrame(GameId::forzaHorizon5);
    horizon.lapDistance = 0.01;
    horizon.lastLap = 93.0;
    rig.run(horizon, 4, 0.01);
    EXPECT_EQ(lap.referenceBestLapTime, 0.0);
}

// ---- Project Motor Racing's pit laps ----

TEST(LapCompletion, PmrPitStopThenOutLapThenClearWithoutMarkingTheLap) {
    LiveRig rig;
    rig.run(pmrAt(1.0, 20.0), 1, 1.0);
    auto& extras = rig.rules.pmr().extras();

    // The recorder marks recorded laps at its roll-over; the completion only
    // gives the verdict and, without a recording, moves the pit flags on.
    drivePmrLap(rig, 1, {30.0, 31.0, 29.0}, 90.0, /*inPitsAtLine=*/true);
    EXPECT_TRUE(extras.nextLapOutLap);

    drivePmrLap(rig, 2, {35.0, 31.0, 29.0}, 95.0);
    EXPECT_FALSE(extras.nextLapOutLap);

    drivePmrLap(rig, 3, {30.0, 31.0, 29.0}, 90.0);
    EXPECT_FALSE(extras.lapHadPitStop);
    EXPECT_EQ(rig.recorder.pitMarks, 0);
    EXPECT_EQ(rig.recorder.outLapMarks, 0);
    EXPECT_FALSE(logged(rig, "Marked lap"));
}

// ---- Lap figures: average, theoretical best, tyres, fuel ----

TEST(LapCompletion, TheoreticalBestIsTheBestSectorsButNeverSlowerThanTheBestLap) {
    LiveRig rig;
    rig.run(pmrAt(1.0, 20.0), 1, 1.0);
    drivePmrLap(rig, 1, {30.0, 31.0, 29.0}, 90.0);
    drivePmrLap(rig, 2, {29.5, 31.5, 29.5}, 90.5);
    const auto& lap = rig.state().lap;
    EXPECT_NEAR(lap.theoreticalBestLapTime, 89.5, 1e-9);

    // Game sectors that add up to more than the lap (124 s for 90 s): the
    // best lap holds.
    LiveRig odd;
    odd.run(pmrAt(1.0, 20.0), 1, 1.0);
    drivePmrLap(odd, 1, {50.0, 45.0, 29.0}, 90.0);
    EXPECT_EQ(odd.state().sectors.liveBestSectors, (Sectors{50.0, 45.0, 29.0}));
    EXPECT_EQ(odd.state().lap.theoreticalBestLapTime, 90.0);
}

TEST(LapCompletion, TyreWearAndFuelPerLapFromTheSecondLapOn) {
    LiveRig rig;
    auto& s = rig.state();
    rig.run(pmrAt(1.0, 20.0), 1, 1.0);
    drivePmrLap(rig, 1, {30.0, 31.0, 29.0}, 90.0);
    EXPECT_EQ(s.strategy.lapStartWearFrontLeft, (std::vector<double>{10.0}));
    EXPECT_EQ(s.strategy.tireWearPerLap, 0.0); // one wear value: no rate yet
    EXPECT_EQ(s.strategy.tireLifeLaps, -1);

    for (std::int64_t lap = 2; lap <= 4; ++lap) {
        drivePmrLap(rig, lap, {30.0, 31.0, 29.0}, 90.0);
    }
    // Wear at the lap ends 10, 12, 14, 16: 2 % per lap, 17 laps from 16 % to 50 %.
    EXPECT_EQ(s.strategy.lapStartWearRearRight, (std::vector<double>{10.0, 12.0, 14.0, 16.0}));
    EXPECT_DOUBLE_EQ(s.strategy.tireWearPerLap, 2.0);
    EXPECT_EQ(s.strategy.tireLifeLaps, 17);
    // The lap's fuel series, from the frame at the line to its last frame.
    EXPECT_NEAR(s.strategy.fuelPerLap, 2.5, 1e-9);
    EXPECT_EQ(s.strategy.totalFuelLaps, static_cast<std::int64_t>(s.inputs.liveFuel / s.strategy.fuelPerLap));
    EXPECT_EQ(s.strategy.stratTireLife, 17);
    EXPECT_EQ(s.lap.lapsSinceReset, 4);
}

// ---- Tyre change and the live re-plan ----

TEST(TyreChange, AFrontLeftWearDropClosesThePlannedStint) {
    LiveRig rig;
    rig.context.startingTire = TireType::Medium;
    rig.context.totalLaps = 40;
    auto& s = rig.state();
    rig.run(pmrAt(1.0, 20.0), 15, 1.0);
    s.lap.currentLapNumber = 15;
    s.strategy.lapStartWearFrontLeft = {20.0, 23.0};
    s.strategy.lapStartWearFrontRight = {20.0, 23.0};
    s.strategy.lapStartWearRearLeft = {20.0, 23.0};
    s.strategy.lapStartWearRearRight = {20.0, 23.0};
    s.strategy.tireWearPerLap = 1.5;
    s.strategy.tireLifeLaps = 18;
    s.strategy.currentStrategy = {stint(TireType::Medium, 14, 14), stint(TireType::Hard, 16, 30),
                                  stint(TireType::Soft, 10)};

    // Fresh tyres: 2 % worn against 23 % at the last lap end.
    auto f = pmrAt(1.2, 25.0);
    f.tireWearFrontLeft = 2.0;
    rig.run(f, 15, 1.2);

    ASSERT_EQ(s.strategy.tiresUsed.size(), 1u);
    EXPECT_EQ(s.strategy.tiresUsed[0].laps, 14);
    EXPECT_EQ(s.strategy.tiresUsed[0].wearPerLap, 1.5);
    EXPECT_EQ(s.strategy.currentStrategy[0], s.strategy.tiresUsed[0]);
    EXPECT_EQ(s.strategy.currentStrategyIndex, 1u);
    EXPECT_EQ(s.strategy.tireWearPerLap, 0.0);
    EXPECT_EQ(s.strategy.tireLifeLaps, -1);
    EXPECT_TRUE(s.strategy.lapStartWearFrontLeft.empty());
    EXPECT_TRUE(s.strategy.lapStartWearRearRight.empty());

    // The drop is seen once: the next frame changes nothing more.
    rig.run(pmrAt(1.3, 26.0), 15, 1.3);
    EXPECT_EQ(s.strategy.currentStrategyIndex, 1u);
}

TEST(TyreChange, PastThePlansEndOrWithoutARaceOnlyTheWearMeasurementStartsAgain) {
    struct Case {
        const char* name;
        std::optional<TireType> startingTire;
        std::int64_t totalLaps;
        std::size_t index;
    };
    for (const Case c :
         {Case{"past_the_end", TireType::Medium, 40, 1}, Case{"no_starting_tyre", std::nullopt, 40, 0},
          Case{"one_lap_race", TireType::Medium, 1, 0}}) {
        LiveRig rig;
        rig.context.startingTire = c.startingTire;
        rig.context.totalLaps = c.totalLaps;
        auto& s = rig.state();
        rig.run(pmrAt(1.0, 20.0), 15, 1.0);
        s.strategy.lapStartWearFrontLeft = {23.0};
        s.strategy.lapStartWearFrontRight = {23.0};
        s.strategy.lapStartWearRearLeft = {23.0};
        s.strategy.lapStartWearRearRight = {23.0};
        s.strategy.tireWearPerLap = 1.5;
        s.strategy.currentStrategy = {stint(TireType::Medium, 40)};
        s.strategy.currentStrategyIndex = c.index;
        auto f = pmrAt(1.2, 25.0);
        f.tireWearFrontLeft = 2.0;
        rig.run(f, 15, 1.2);
        EXPECT_TRUE(s.strategy.tiresUsed.empty()) << c.name;
        EXPECT_EQ(s.strategy.currentStrategyIndex, c.index) << c.name;
        EXPECT_EQ(s.strategy.tireWearPerLap, 0.0) << c.name;
        EXPECT_TRUE(s.strategy.lapStartWearFrontLeft.empty()) << c.name;
    }
}

TEST(LiveReplan, AsksThePlannerFromLapThreeAndTakesOnlyTheNewestAnswer) {
    LiveRig rig;
    rig.context.startingTire = TireType::Medium;
    rig.context.totalLaps = 30;
    auto& s = rig.state();
    rig.run(pmrAt(1.0, 20.0), 1, 1.0);
    drivePmrLap(rig, 1, {30.0, 31.0, 29.0}, 90.0);
    EXPECT_TRUE(rig.planner.requests.empty()); // lap 2 is too early

    // Lap 2 ends: lap 3 begins with 2 % wear per lap measured.
    drivePmrLap(rig, 2, {30.0, 31.0, 29.0}, 92.0);
    ASSERT_EQ(rig.planner.requests.size(), 1u);
    const auto& first = rig.planner.requests[0];
    EXPECT_EQ(first.currentLap, 3);
    EXPECT_EQ(first.totalLaps, 30);
    EXPECT_EQ(first.fittedCompound, TireType::Medium);
    EXPECT_EQ(first.currentStint.laps, 3);
    EXPECT_EQ(first.currentStint.wearPerLap, 2.0);
    EXPECT_EQ(first.mediumWearPerLap, 2.0);
    EXPECT_EQ(first.averageLapTime, 92.0);
    // Two laps completed since the reset: the measured pit loss (a quarter lap here).
    EXPECT_EQ(first.pitLossSeconds, 23);

    drivePmrLap(rig, 3, {30.0, 31.0, 29.0}, 91.0);
    ASSERT_EQ(rig.planner.requests.size(), 2u);

    const StintPlan older{stint(TireType::Soft, 30)};
    const StintPlan newer{stint(TireType::Medium, 12, 12), stint(TireType::Hard, 18)};
    rig.core.takeStrategyPlans(rig.planner.requests[1].id, {newer, older});
    rig.core.takeStrategyPlans(rig.planner.requests[0].id, {older});
    EXPECT_EQ(s.strategy.currentStrategy, newer);
    EXPECT_EQ(s.strategy.stratTireLife, 12 - 4);
    // An empty answer keeps the plan.
    rig.core.takeStrategyPlans(rig.planner.requests[1].id, {});
    EXPECT_EQ(s.strategy.currentStrategy, newer);

    // A session reset: the answer to a request made before it is dropped.
    rig.core.resetLapCompletionState();
    rig.core.takeStrategyPlans(rig.planner.requests[1].id, {newer});
    EXPECT_TRUE(s.strategy.currentStrategy.empty());
}

TEST(LiveReplan, NoneAfterAnOutLapOrWithoutARace) {
    struct Case {
        const char* name;
        std::optional<TireType> startingTire;
        std::int64_t totalLaps;
        bool outLap;
    };
    for (const Case c :
         {Case{"out_lap", TireType::Medium, 30, true}, Case{"no_starting_tyre", std::nullopt, 30, false},
          Case{"one_lap_race", TireType::Medium, 1, false}}) {
        LiveRig rig;
        rig.context.startingTire = c.startingTire;
        rig.context.totalLaps = c.totalLaps;
        rig.run(pmrAt(1.0, 20.0), 1, 1.0);
        drivePmrLap(rig, 1, {30.0, 31.0, 29.0}, 90.0, /*inPitsAtLine=*/c.outLap);
        // Lap 2 is the out-lap after the stop of lap 1.
        drivePmrLap(rig, 2, {30.0, 31.0, 29.0}, 92.0);
        EXPECT_TRUE(rig.planner.requests.empty()) << c.name;
    }
}

} // namespace
} // namespace halvex::live
