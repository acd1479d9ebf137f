// Project Motor Racing's sector rules and lap start, one call at a time over
// the live core: the sector boundaries, the sector being driven from the
// game's index, times and distance, completed sectors shown as the game
// reports them, the lap held at the line, and the incomplete best sectors a
// first lap clears.

#include "live/pmr_live_rules.h"
#include "live_fakes.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace halvex::live {
namespace {

using namespace std::chrono_literals;
using Sectors = std::array<double, 3>;
using Colors = std::array<SectorColor, 3>;
using telemetry::TelemetryOverlaySnapshot;

// ---- The sector boundaries ----

struct BoundaryCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within the suite.
    const char* name;
    double trackLengthKm;
    double maxLapDistanceKm;
    // Sector ends in km from the line; nullopt stands for an end the game did not give.
    std::optional<double> s1, s2, s3;
    // Distances from the line to the end of each sector, not sector lengths: thirds of 3.9 km are
    // 1.3, 2.6 and 3.9.
    Sectors expected;
};

// GoogleTest finds this through the type's namespace and prints the case by name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const BoundaryCase& c, std::ostream* os) {
    *os << c.name;
}

class PmrSectorBoundaries : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(PmrSectorBoundaries, FromTheGamesSectorEndsElseThirdsOfTheLap) {
    const auto& c = GetParam();
    LapProgress lap;
    lap.trackLengthKm = c.trackLengthKm;
    lap.maxLapDistanceKm = c.maxLapDistanceKm;
    lap.sector1EndDistance = c.s1;
    lap.sector2EndDistance = c.s2;
    lap.sector3EndDistance = c.s3;
    const auto b = pmrSectorBoundariesKm(lap);
    for (std::size_t i = 0; i < 3; ++i) {
        // A third of a lap has no exact binary form, so the values are compared with a tolerance.
        EXPECT_NEAR(b[i], c.expected[i], 1e-12) << "sector " << i + 1;
    }
}

// NaN compares false with every number, so a plain "zero or less" check does not catch it. The
// cases use it both as a track length and as a sector end.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Laps, PmrSectorBoundaries,
    ::testing::Values(
        BoundaryCase{
            "thirds_of_the_track", 3.9, 0.0, std::nullopt, std::nullopt, std::nullopt, {1.3, 2.6, 3.9}},
        BoundaryCase{"nothing_known", 0.0, 0.0, std::nullopt, std::nullopt, std::nullopt, {0.0, 0.0, 0.0}},
        BoundaryCase{"sector_two_before_sector_one", 3.9, 0.0, 1.5, 1.2, 4.0, {1.5, 1.5, 4.0}},
        BoundaryCase{
            "the_longest_lap_driven", kNaN, 3.0, std::nullopt, std::nullopt, std::nullopt, {1.0, 2.0, 3.0}},
        BoundaryCase{"only_the_sector_three_end", 0.0, 2.5, std::nullopt, std::nullopt, 4.5, {1.5, 3.0, 4.5}},
        BoundaryCase{"unusable_sector_ends", 3.0, 0.0, -1.0, kNaN, 0.0, {1.0, 2.0, 3.0}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// ---- The sector display ----

// The car on a 3 km lap; each call is one snapshot of the game.
class PmrSectors : public ::testing::Test {
protected:
    // No sector ends are set, so the boundaries fall on thirds: 1, 2 and 3 km. A car at 1.2 km is
    // in sector 2, one at 2.2 km in sector 3.
    PmrSectors() { rig.state().lap.trackLengthKm = 3.0; }

    PmrLiveRules& rules() { return rig.rules.pmr(); }
    // A reference into the live state, not a copy: it shows what the latest snapshot or timer left
    // there.
    const SectorDisplay& sectors() { return rig.state().sectors; }
    // `km` into the lap, the game's sector index and its sector times so far.
    void see(double km, std::int64_t index, std::vector<double> times, double lapTime = 0.0) {
        TelemetryOverlaySnapshot s;
        s.lapDistance = km;
        // The game's index counts from 0, currentSectorNumber from 1: index 2 is sector 3.
        s.gameSectorIndex = index;
        s.gameSectorTimes = std::move(times);
        s.currentLap = lapTime;
        // Calls afterProcessing() alone, without processTelemetry(). The rules compare a snapshot
        // with what earlier ones left, so the order of the calls in a test matters.
        rules().afterProcessing(s);
    }
    // Looks for a part of a line, so a test need not know the numbers in the rest. The lines pile
    // up until a test clears them, so a match may come from an earlier step.
    bool logged(const std::string& part) const {
        return std::any_of(rig.lines.begin(), rig.lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    // Sectors 1 and 2 completed at 31.2 and 33.5, the car in sector 3.
    void intoSectorThree() {
        see(1.2, 1, {31.2}, 40.0);
        see(2.2, 2, {31.2, 33.5}, 70.0);
        // A failed ASSERT leaves this helper only; the calling test still goes on.
        ASSERT_EQ(sectors().currentSectorNumber, 3);
        ASSERT_EQ(sectors().displayedSectorTimes, (Sectors{31.2, 33.5, 0.0}));
    }

    testing::LiveRig rig;
};

// One snapshot into a fresh rig's 3 km lap.
void seeIn(testing::LiveRig& rig, double km, std::int64_t index, std::vector<double> times) {
    TelemetryOverlaySnapshot s;
    s.lapDistance = km;
    s.gameSectorIndex = index;
    s.gameSectorTimes = std::move(times);
    rig.rules.pmr().afterProcessing(s);
}

TEST(PmrSectorsNearTheLine, TheIndexCountsAsSectorOneUnlessAGameTimeSaysOtherwise) {
    struct Case {
        const char* name;
        std::vector<double> times; // as the game reports them 30 m into the lap
        // Whether the car counts as being on a new lap: back in sector 1, the old lap frozen on
        // the display and the live times reset.
        bool crossed;
    };
    // A third sector of 30.9 s shows that the game still reports the old lap, so its index is
    // believed. Times of 0.8 s are too short to count as sector times, so they do not keep the car
    // in sector 3.
    for (const Case& c :
         {Case{"times_cleared", {}, true}, Case{"third_sector_reported", {31.2, 33.5, 30.9}, false},
          Case{"times_of_0_8_s", {31.2, 0.8, 0.8}, true}}) {
        // A new rig for each case: a freeze or a sector number left by one case would change the
        // next.
        testing::LiveRig rig;
        rig.state().lap.trackLengthKm = 3.0;
        seeIn(rig, 1.2, 1, {31.2});
        seeIn(rig, 2.2, 2, {31.2, 33.5});
        // The game's index still says sector 3 (index 2) at 0.03 km.
        seeIn(rig, 0.03, 2, c.times);
        const auto& s = rig.state().sectors;
        EXPECT_EQ(s.currentSectorNumber, c.crossed ? 1 : 3) << c.name;
        EXPECT_EQ(s.sectorFreezeActive, c.crossed) << c.name;
        // In the last case the snapshot still carries 31.2 for sector 1, yet the live time goes to
        // 0, because that time belongs to the lap just ended.
        EXPECT_EQ(rig.state().delta.liveSectorTimes[0], c.crossed ? 0.0 : 31.2) << c.name;
    }
}

TEST(PmrSectorTimes, CountOnlyAboveOneSecond) {
    struct Case {
        double g1;
        double shown;
    };
    // The limit itself does not count: 1.0 is shown as no time, 1.01 as it is. 31.254 also shows
    // that the value is not rounded on its way to the display.
    for (const Case c : {Case{0.8, 0.0}, Case{1.0, 0.0}, Case{1.01, 1.01}, Case{31.254, 31.254}}) {
        testing::LiveRig rig;
        rig.state().lap.trackLengthKm = 3.0;
        // The index moves from 0 to 1 with sector 1's time.
        seeIn(rig, 1.2, 1, {c.g1});
        EXPECT_EQ(rig.state().sectors.displayedSectorTimes[0], c.shown) << c.g1;
        EXPECT_EQ(rig.state().delta.liveSectorTimes[0], c.shown) << c.g1;
        // The sector number follows the index even when the time is refused.
        EXPECT_EQ(rig.state().sectors.currentSectorNumber, 2) << c.g1;
    }
}

TEST_F(PmrSectors, ACompletedSectorReportedAfterTheIndexMovedOnIsFilledIn) {
    // Gives the rules an index of 0 to start from; without it the next snapshot would be no jump.
    see(0.5, 0, {}, 10.0);
    // The index jumps from 0 to 2 before the game gives sector 1's time.
    see(2.1, 2, {31.2}, 66.0);
    // Sector 2 stays at 0 although the car has left it: a missing time is not made up from the lap
    // time of 66.0.
    EXPECT_EQ(sectors().displayedSectorTimes, (Sectors{31.2, 0.0, 0.0}));
    EXPECT_EQ(rig.state().delta.sector1Split, 31.2);
    EXPECT_TRUE(logged("[PMR Recovery] S1 from frozen value: 31.200s"));
    EXPECT_FALSE(logged("[PMR Recovery] S2"));
    EXPECT_EQ(sectors().currentSectorNumber, 3);

    // Sector 2's time comes while the index stays at 2.
    see(2.2, 2, {31.2, 33.5}, 68.0);
    EXPECT_EQ(sectors().displayedSectorTimes, (Sectors{31.2, 33.5, 0.0}));
    // The split is the lap time at the end of sector 2, not the sector's own time: 31.2 + 33.5 =
    // 64.7. Being a sum, it is compared with a tolerance.
    EXPECT_NEAR(rig.state().delta.sector2Split, 64.7, 1e-9);
    EXPECT_TRUE(logged("[PMR Recovery] S2 from frozen value: 33.500s"));
}

TEST_F(PmrSectors, AtTheLineTheCompletedLapIsColouredAndHeldForFiveSeconds) {
    auto& s = rig.state().sectors;
    // The two sets differ so that the colours tell them apart: 33.5 in sector 2 beats the best
    // lap's 33.6 but not the session's 33.4, which makes it faster and not best. In sector 3, 30.9
    // beats the session's 31.0.
    s.bestLapSectors = {31.0, 33.6, 30.9};
    s.sessionBestSectors = {31.0, 33.4, 31.0};
    intoSectorThree();
    // The game gives sector 3 just before the line, then clears the times.
    see(2.95, 2, {31.2, 33.5, 30.9}, 95.5);
    // This snapshot has no times, so the lap held below can only come from those seen before the
    // line.
    see(0.01, 0, {}, 0.1);

    EXPECT_TRUE(sectors().sectorFreezeActive);
    EXPECT_EQ(sectors().displayedSectorTimes, (Sectors{31.2, 33.5, 30.9}));
    // 0.2 s slower than the best lap; faster than it; as fast as it and faster than the session best.
    EXPECT_EQ(sectors().sectorColors, (Colors{SectorColor::slower, SectorColor::faster, SectorColor::best}));
    // The times the lap was compared with are kept beside it: the best lap as the reference, the
    // session's best sectors as the comparison.
    EXPECT_EQ(sectors().referenceSectors, (Sectors{31.0, 33.6, 30.9}));
    EXPECT_EQ(sectors().comparisonBestSectors, (Sectors{31.0, 33.4, 31.0}));
    EXPECT_TRUE(logged("[PMR SectorDebug] freeze lap="));
    EXPECT_EQ(rig.state().delta.liveSectorTimes, (Sectors{0.0, 0.0, 0.0}));
    EXPECT_EQ(sectors().currentSectorNumber, 1);

    // The two steps add up to 5 s: still held at 4.9 s, released at 5.0 s. The rig's timers move
    // only when advanced, so the test does not wait.
    rig.liveTimers.advance(4900ms);
    EXPECT_EQ(sectors().displayedSectorTimes, (Sectors{31.2, 33.5, 30.9}));
    rig.liveTimers.advance(100ms);
    EXPECT_FALSE(sectors().sectorFreezeActive);
    EXPECT_EQ(sectors().displayedSectorTimes, (Sectors{0.0, 0.0, 0.0}));
}

TEST_F(PmrSectors, ALapHeldAlreadyIsOnlyResetAtTheLine) {
    intoSectorThree();
    see(2.95, 2, {31.2, 33.5, 30.9}, 95.5);
    // The lap completion held the lap first, with the game's sectors.
    auto& s = rig.state().sectors;
    // Sets by hand what a lap completion leaves. Sectors 1 and 3 differ from the snapshots (31.25
    // against 31.2, 30.75 against 30.9), so overwriting them at the line would show.
    s.sectorFreezeActive = true;
    s.displayedSectorTimes = {31.25, 33.5, 30.75};
    // Drops the lines of the steps above, so that an empty log speaks for the crossing alone.
    rig.lines.clear();
    see(0.01, 0, {}, 0.1);

    EXPECT_EQ(s.displayedSectorTimes, (Sectors{31.25, 33.5, 30.75}));
    EXPECT_TRUE(rig.lines.empty());
    EXPECT_EQ(rig.state().delta.liveSectorTimes, (Sectors{0.0, 0.0, 0.0}));
    EXPECT_EQ(rig.state().delta.sector1Split, 0.0);
    EXPECT_EQ(s.currentSectorNumber, 1);
    // The crossing did not begin this hold, so it starts no timer to end it either.
    EXPECT_EQ(rig.liveTimers.activeTimers(), 0u);
}

// ---- A finished session ----

TEST(PmrHandler, AFinishedFrameWhileNothingRecordsOnlyDisarmsTheAutomaticStart) {
    testing::LiveRig rig;
    auto frame = testing::drivingFrame();
    frame.sessionFinished = true;
    frame.isRaceOn = true;
    frame.lapNumber = 2;
    frame.distanceTraveled = 1.0;
    // A copy of the whole state, taken before the call, so a change to any compared field would
    // show.
    const LiveState before = rig.state();
    rig.rules.pmr().processTelemetry(frame, {});

    EXPECT_EQ(rig.state(), before); // the core did not run
    EXPECT_TRUE(rig.calls.calls.empty());
    // Disarming matters for the frames that follow: the car may go on driving after the finish,
    // and that must not begin a recording.
    EXPECT_FALSE(rig.rules.pmr().extras().autoRecordArmed);
    EXPECT_TRUE(rig.lines.empty());
}

// ---- What holds the automatic start back ----

// The engine's adapter as far as the start reads it.
struct StartAdapter final : PmrAdapterControl {
    // Hands the flag over once and clears it, so setting sessionReset announces one new session,
    // not one per frame.
    bool consumeSessionReset() override { return std::exchange(sessionReset, false); }
    bool isPaused() const override { return paused; }
    std::optional<std::vector<std::uint8_t>> serializeCurrentState() override { return std::nullopt; }
    void reset() override {}
    std::vector<OverlayRadarVehicle> radarVehicles() const override { return {}; }
    bool isWarmedUp() const override { return warmedUp; }

    bool sessionReset = false;
    bool paused = false;
    // The defaults hold nothing back, so a case changes only what it is about.
    bool warmedUp = true;
};

// The handler over the rig's core with the automatic start switched on.
class PmrAutoStart : public ::testing::Test {
protected:
    // The car 1.5 km into lap 3 at 95 mph with the race on.
    static telemetry::TelemetryFrame driving() {
        auto f = testing::drivingFrame();
        f.isRaceOn = true;
        f.lapNumber = 2;
        f.distanceTraveled = 1.5;
        return f;
    }
    // One frame passes through both steps, the race-on step first, so a test sees the result of
    // the whole frame.
    void handle(const telemetry::TelemetryFrame& frame) {
        rules.afterRaceOn(frame);
        rules.processTelemetry(frame, {});
    }
    // Counts starts for lap 3 only, the lap driving() is in: its lapNumber of 2 counts from 0. A
    // start with another number would not be found.
    long starts() const { return std::count(calls.calls.begin(), calls.calls.end(), "startRecording 3"); }

    testing::LiveRig rig;
    halvex::testing::CallLog calls;
    halvex::testing::RecordingRecorder recorder{calls};
    StartAdapter adapter;
    // The rules ask for this through a function, so a test can switch it while they exist.
    bool autoRecord = true;
    // Must stay the last member: it keeps pointers to the ones above, which are therefore built
    // before it and destroyed after it. It is separate from the rig's own rules so that the
    // recorder and adapter are the test's, while the core, clock and timers are shared.
    PmrLiveRules rules{{.core = &rig.port,
                        .recorder = &recorder,
                        .overlay = &rig.overlay,
                        .adapter = &adapter,
                        .now = [this] { return rig.now; },
                        .makeTimer = rig.liveTimers.factory(),
                        .autoRecord = [this] { return autoRecord; },
                        .log = [this](std::string_view l) { rig.lines.emplace_back(l); },
                        .reporter = rig.reporter}};
};

TEST_F(PmrAutoStart, SaysWhatHoldsItBack) {
    struct Case {
        const char* name;
        // A plain function pointer: the lambdas capture nothing and can change only what they are
        // handed.
        void (*change)(telemetry::TelemetryFrame&, StartAdapter&, halvex::testing::RecordingRecorder&);
        AutoStartHold hold;
        bool starts = false;
    };
    using Frame = telemetry::TelemetryFrame;
    using Recorder = halvex::testing::RecordingRecorder;
    // Where two reasons apply, the cases fix which one is named: paused comes before warming up
    // and before the hold after a stop. A hold of none does not promise a start: while a recording
    // runs nothing holds it back, yet none begins.
    const std::vector<Case> cases{
        {"driving starts", [](Frame&, StartAdapter&, Recorder&) {}, AutoStartHold::none, true},
        {"recording", [](Frame&, StartAdapter&, Recorder& r) { r.recording = true; }, AutoStartHold::none},
        {"paused", [](Frame&, StartAdapter& a, Recorder&) { a.paused = true; }, AutoStartHold::paused},
        {"paused before warmed up",
         [](Frame&, StartAdapter& a, Recorder&) {
             a.paused = true;
             a.warmedUp = false;
         },
         AutoStartHold::paused},
        {"warming up", [](Frame&, StartAdapter& a, Recorder&) { a.warmedUp = false; },
         AutoStartHold::warmingUp},
        {"race off", [](Frame& f, StartAdapter&, Recorder&) { f.isRaceOn = false; },
         AutoStartHold::raceNotOn},
        {"at 3 mph", [](Frame& f, StartAdapter&, Recorder&) { f.speed = 3.0; }, AutoStartHold::notMoving},
        {"not yet into the lap", [](Frame& f, StartAdapter&, Recorder&) { f.distanceTraveled = 0.0; },
         AutoStartHold::notMoving},
        {"a distance the game cannot give",
         [](Frame& f, StartAdapter&, Recorder&) {
             // NaN is not "zero or less" in a comparison, but it must still count as not moving.
             f.distanceTraveled = std::numeric_limits<double>::quiet_NaN();
         },
         AutoStartHold::notMoving},
        {"held after a stop", [](Frame&, StartAdapter&, Recorder& r) { r.suppressed = true; },
         AutoStartHold::heldAfterStop},
        {"held after a stop, but paused",
         [](Frame&, StartAdapter& a, Recorder& r) {
             r.suppressed = true;
             a.paused = true;
         },
         AutoStartHold::paused},
        {"the session finished", [](Frame& f, StartAdapter&, Recorder&) { f.sessionFinished = true; },
         AutoStartHold::sessionFinished},
    };
    for (const Case& c : cases) {
        // The cases share one rules object and one set of fakes, so whatever a case may have
        // changed is put back first. The session reset does the same for what the rules remember,
        // such as a start disarmed by a finished session.
        calls.calls.clear();
        recorder.recording = false;
        recorder.suppressed = false;
        // Assigned in place, since the rules keep a pointer to this very object.
        adapter = StartAdapter{};
        adapter.sessionReset = true; // armed afresh
        autoRecord = true;
        auto f = driving();
        c.change(f, adapter, recorder);
        handle(f);
        EXPECT_EQ(rules.autoStartHold(), c.hold) << c.name;
        EXPECT_EQ(starts(), c.starts ? 1 : 0) << c.name;
    }
    // Stands outside the table because a case's change function is not given this switch.
    autoRecord = false;
    handle(driving());
    EXPECT_EQ(rules.autoStartHold(), AutoStartHold::autoRecordOff);
}

TEST_F(PmrAutoStart, AfterTheGameEndsTheSessionOnlyANewOneStartsAgainAndNotFor10s) {
    recorder.recording = true;
    auto end = driving();
    end.sessionFinished = true;
    handle(end); // no lap to close: the session ends here
    ASSERT_THAT(calls.calls, ::testing::Contains("stopRecording"));
    EXPECT_EQ(rules.autoStartHold(), AutoStartHold::sessionFinished);
    // A frame without the finished flag is not enough to start again; only a session reset lifts
    // this hold.
    handle(driving());
    EXPECT_EQ(rules.autoStartHold(), AutoStartHold::sessionFinished) << "until the game starts a session";

    // The new session replaces the finished one as the reason, but the clock has not moved since
    // the stop, so the ten seconds still hold.
    adapter.sessionReset = true;
    handle(driving());
    EXPECT_EQ(rules.autoStartHold(), AutoStartHold::heldAfterStop);
    // One millisecond past the ten seconds. No second session reset is set: the first one outlasts
    // the wait.
    rig.advance(10001ms);
    handle(driving());
    EXPECT_EQ(rules.autoStartHold(), AutoStartHold::none);
    // The log is not cleared in this test, so a count of 1 also proves that the earlier frames
    // started nothing.
    EXPECT_EQ(starts(), 1);
}

// ---- The first lap's stale best sectors ----

struct StaleCase {
    const char* name;
    // The lap just finished, counted from 1.
    std::int64_t lapEnding;
    Sectors sessionBest;
    Sectors bestLap;
    bool cleared;
};

void PrintTo(const StaleCase& c, std::ostream* os) {
    *os << c.name;
}

class PmrStaleBestSectors : public ::testing::TestWithParam<StaleCase> {};

TEST_P(PmrStaleBestSectors, WithoutAThirdSectorAreClearedAtTheEndOfLapOne) {
    const auto& c = GetParam();
    testing::LiveRig rig;
    rig.state().lap.currentLapNumber = c.lapEnding;
    rig.state().sectors.sessionBestSectors = c.sessionBest;
    rig.state().sectors.bestLapSectors = c.bestLap;
    rig.state().sectors.referenceSectors = c.bestLap;

    auto line = testing::drivingFrame();
    line.lapNumber = c.lapEnding; // the game counts from 0: lap `lapEnding` + 1 begins
    // Ten metres past the line, the first frame of the new lap.
    line.distanceTraveled = 0.01;
    rig.rules.pmr().processTelemetry(line, {});

    const bool logged = std::any_of(rig.lines.begin(), rig.lines.end(), [](const std::string& l) {
        return l.starts_with("[PMR] Detected stale sector data on lap 1 - clearing.");
    });
    EXPECT_EQ(logged, c.cleared);
    const auto& s = rig.state().sectors;
    // Both sets are cleared together: a complete session best of 30.0, 31.0 and 29.0 goes too when
    // the best lap has no third sector.
    EXPECT_EQ(s.sessionBestSectors, c.cleared ? Sectors{} : c.sessionBest);
    EXPECT_EQ(s.bestLapSectors, c.cleared ? Sectors{} : c.bestLap);
    if (c.cleared) {
        // The test sets none of these three itself, so zeros mean that the end of the lap left
        // nothing in them.
        EXPECT_EQ(s.liveBestSectors, Sectors{});
        EXPECT_EQ(s.lastLapSectors, Sectors{});
        EXPECT_EQ(s.comparisonBestSectors, Sectors{});
    }
    // An exception handed to the reporter would not fail the test by itself, so the list is
    // checked.
    EXPECT_TRUE(rig.reporter->exceptions().empty());
}

// A zero third sector in either set is enough to clear, but only when lap 1 ends: the same gap
// after lap 3 is left alone.
INSTANTIATE_TEST_SUITE_P(
    Laps, PmrStaleBestSectors,
    ::testing::Values(StaleCase{"session_best_without_sector_three", 1, {30.0, 31.0, 0.0}, {}, true},
                      StaleCase{
                          "best_lap_without_sector_three", 1, {30.0, 31.0, 29.0}, {0.0, 31.0, 0.0}, true},
                      StaleCase{"complete_sectors", 1, {30.0, 31.0, 29.0}, {30.0, 31.0, 29.0}, false},
                      StaleCase{"after_a_later_lap", 3, {30.0, 31.0, 0.0}, {30.0, 31.0, 0.0}, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace halvex::live
