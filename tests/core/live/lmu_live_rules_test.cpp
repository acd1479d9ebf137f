/*
 * Runs the LMU live rules and their stale watch, mostly against packets that the real
 * shared-memory reader builds from faked maps. A Moment holds the scoring fields a test varies;
 * packetOf() writes them into the maps and reads the packet back, which then goes to
 * updateSectors, acceptCounters or the polled hooks. The fake core and recorder log into one
 * shared CallLog, so tests can check calls and their order as well as state. The automatic-start
 * tests need many checks in a row, because the rules count polls in extras() between calls. The
 * stale tests use no packets, only times relative to t0.
 */
#include "live/lmu_live_rules.h"
#include "live/lmu_stale_watch.h"
#include "support/failing_crash_reporter.h"
#include "support/lmu_maps.h"
#include "support/recording_source_ports.h"
#include "telemetry/lmu/rfactor2_shared_memory.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace halvex::live {
namespace {

using namespace std::chrono_literals;
using model::GameId;
using model::SessionType;
using testing::Bytes;
using ::testing::ElementsAre;
using testing::RacingPlayer;
using testing::Rf2Maps;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The table pins the edges of the ranges: 4 and 5 part practice from qualifying, 9 is practice
// again between 8 and 10, and 13 is the last race number. 14 and -1 give no kind, just like a
// missing number.
TEST(LmuSessionKind, GameSessionNumbers) {
    const std::vector<std::pair<std::optional<std::int64_t>, std::optional<SessionType>>> table{
        {0, SessionType::practice},  {4, SessionType::practice}, {5, SessionType::qualy},
        {8, SessionType::qualy},     {9, SessionType::practice}, {10, SessionType::race},
        {13, SessionType::race},     {14, std::nullopt},         {-1, std::nullopt},
        {std::nullopt, std::nullopt}};
    for (const auto& [number, kind] : table) {
        EXPECT_EQ(lmuSessionKind(number), kind) << (number ? std::to_string(*number) : "none");
    }
}

// The player's scoring fields of one published moment, read into an HXLMU1
// packet by the real reader.
struct Moment {
    // Completed laps, so the lap being driven is this plus one. In the sector tests a rise between
    // two moments marks the end of a lap.
    std::int16_t totalLaps = 17;
    // The game's own numbering: 1 and 2 are those sectors, but 0 means sector 3.
    std::int8_t sectorRaw = 1;
    double curSector1 = 0.0;
    // The time at the end of sector 2 counted from the start of the lap, not the length of the
    // sector: 65.0 with curSector1 at 30.2 makes a sector of 34.8 s. lastSector2 counts in the
    // same way.
    double curSector2 = 0.0;
    double lastSector1 = 0.0;
    double lastSector2 = 0.0;
    double lastLap = 0.0;
    // Two packets of the same version can count as a repeat, so a test that means a fresh packet
    // has to change it.
    std::uint32_t version = 100;
    std::int32_t session = 3;
    // 4 is the countdown in these tests, which allows a start away from the line; the default 5
    // does not.
    std::uint8_t gamePhase = 5;
    bool inGarage = false;
};

// Starts from racingMaps() and overwrites only the fields of the Moment, so the rest of the packet
// stays that of the racing player. The offsets are bytes from the start of the player's scoring
// entry or of the info block, and must agree with what the reader decodes.
Bytes packetOf(const Moment& m) {
    Rf2Maps maps = testing::racingMaps();
    maps.setVersions(m.version);
    const auto player = Rf2Maps::scoringVehicle(RacingPlayer::kScoringSlot);
    testing::putLe<std::int16_t>(maps.scoring, player + 100, m.totalLaps);
    testing::putLe<std::int8_t>(maps.scoring, player + 102, m.sectorRaw);
    testing::putLe<double>(maps.scoring, player + 152, m.lastSector1);
    testing::putLe<double>(maps.scoring, player + 160, m.lastSector2);
    testing::putLe<double>(maps.scoring, player + 168, m.lastLap);
    testing::putLe<double>(maps.scoring, player + 176, m.curSector1);
    testing::putLe<double>(maps.scoring, player + 184, m.curSector2);
    testing::putLe<std::uint8_t>(maps.scoring, player + 507, m.inGarage ? 1 : 0);
    testing::putLe<std::int32_t>(maps.scoring, Rf2Maps::kInfo + 64, m.session);
    testing::putLe<std::uint8_t>(maps.scoring, Rf2Maps::kInfo + 108, m.gamePhase);
    testing::FakeSharedMapSource source;
    testing::publishBoth(source, maps);
    telemetry::Rfactor2SharedMemoryReader reader(source, {}, [] { return std::int64_t{1}; });
    auto packet = reader.tryReadPlayerPacket();
    // ASSERT_TRUE would not compile here, because it returns without a value; a failed read is
    // therefore noted and an empty packet handed back.
    EXPECT_TRUE(packet);
    return packet.value_or(Bytes{});
}

class LmuRulesTest : public ::testing::Test {
protected:
    void sectors(const Moment& m) {
        const Bytes packet = packetOf(m);
        rules.updateSectors(telemetry::Hxlmu1ExtendedView(packet));
    }

    testing::CallLog calls;
    testing::RecordingLiveCore core{calls};
    testing::RecordingRecorder recorder{calls};
    // Built from core and recorder, so it has to be declared after them.
    LmuLiveRules rules{core, recorder, test_support::failOnReportShared()};
};

// Nothing is a repeat until acceptCounters() has stored a packet's counters. After that the same
// packet is one, and version 101 is new again.
TEST_F(LmuRulesTest, RepeatIsBothCountersUnchanged) {
    const Bytes first = packetOf({.version = 100});
    const telemetry::Hxlmu1ExtendedView view(first);
    ASSERT_TRUE(view.hasExtended());
    EXPECT_FALSE(rules.isRepeat(view));
    rules.acceptCounters(view);
    EXPECT_TRUE(rules.isRepeat(view));
    // Accepting a packet also stores its session number, here the Moment's default 3.
    EXPECT_EQ(rules.extras().sessionNumber, 3);

    const Bytes next = packetOf({.version = 101});
    EXPECT_FALSE(rules.isRepeat(telemetry::Hxlmu1ExtendedView(next)));
    rules.forgetCounters();
    EXPECT_FALSE(rules.isRepeat(view)) << "after a re-open the next packet counts as new";
}

// The moments follow one lap in order, and the later steps rest on the earlier ones: the rise of
// totalLaps from 3 to 4 is what makes the rules take the last-lap times as a finished lap.
TEST_F(LmuRulesTest, SectorsFromTheScoringData) {
    sectors({.totalLaps = 3, .sectorRaw = 1, .curSector1 = 0.0});
    EXPECT_EQ(core.liveState.sectors.currentSectorNumber, 1);

    // In sector 2 with sector 1 done at 30.2 s.
    sectors({.totalLaps = 3, .sectorRaw = 2, .curSector1 = 30.2});
    EXPECT_EQ(core.liveState.sectors.currentSectorNumber, 2);
    EXPECT_DOUBLE_EQ(core.liveState.sectors.displayedSectorTimes[0], 30.2);

    // Into sector 3 (raw 0) with sector 2 ended at 65.0 s.
    sectors({.totalLaps = 3, .sectorRaw = 0, .curSector1 = 30.2, .curSector2 = 65.0});
    EXPECT_EQ(core.liveState.sectors.currentSectorNumber, 3);
    EXPECT_NEAR(core.liveState.sectors.displayedSectorTimes[1], 34.8, 1e-9);

    // The lap is done: 101.4 s with its sectors at 30.2 and 65.0.
    sectors({.totalLaps = 4, .sectorRaw = 1, .lastSector1 = 30.2, .lastSector2 = 65.0, .lastLap = 101.4});
    // Sector 2 is 65.0 - 30.2 = 34.8, and sector 3 is the lap time less the end of sector 2, 101.4
    // - 65.0 = 36.4.
    EXPECT_NEAR(recorder.finalLapSectors[0], 30.2, 1e-9);
    EXPECT_NEAR(recorder.finalLapSectors[1], 34.8, 1e-9);
    EXPECT_NEAR(recorder.finalLapSectors[2], 36.4, 1e-9);
    EXPECT_EQ(core.liveState.sectors.lastLapSectors, recorder.finalLapSectors);
    // The new lap begins with an empty display, and that clearing is the one call logged, while
    // lastLapSectors still holds the finished lap.
    EXPECT_EQ(core.liveState.sectors.displayedSectorTimes, (std::array<double, 3>{0.0, 0.0, 0.0}));
    EXPECT_THAT(calls.calls, ElementsAre("clearSectorDisplay"));

    // A lap whose sector 1 is 0.4 s long is not taken.
    recorder.finalLapSectors = {};
    // The lap count rises again and the other times are those accepted before, so only the short
    // sector 1 can reject this lap; the zeros set above must remain.
    sectors({.totalLaps = 5, .sectorRaw = 1, .lastSector1 = 0.4, .lastSector2 = 65.0, .lastLap = 101.4});
    EXPECT_EQ(recorder.finalLapSectors, (std::array<double, 3>{0.0, 0.0, 0.0}));
}

TEST_F(LmuRulesTest, SectorDisplayHeldWhileFrozen) {
    sectors({.totalLaps = 3, .sectorRaw = 1, .curSector1 = 0.0});
    // From here on, neither the new sector 1 time of 30.2 nor the end of the lap may touch the
    // displayed triple.
    core.liveState.sectors.sectorFreezeActive = true;
    core.liveState.sectors.displayedSectorTimes = {31.0, 35.0, 36.0};
    sectors({.totalLaps = 3, .sectorRaw = 2, .curSector1 = 30.2});
    sectors({.totalLaps = 4, .sectorRaw = 1, .lastSector1 = 30.2, .lastSector2 = 65.0, .lastLap = 101.4});
    EXPECT_EQ(core.liveState.sectors.displayedSectorTimes, (std::array<double, 3>{31.0, 35.0, 36.0}));
    EXPECT_NEAR(recorder.finalLapSectors[2], 36.4, 1e-9) << "the lap's sectors are still kept";
}

// The recorder's own lap time is raceTime - checkpoint. In within_10s_game that is 1100 - 1050 =
// 50 against the game's 58, 8 s apart, so 58 is kept; with 62 the gap is 12 s and the own 50 is
// used.
struct LapTimeCase {
    const char* name;
    double raceTime;
    double checkpoint;
    double gameLapTime;
    double expected;
};

// GoogleTest finds this by the parameter's type and prints the case name in a failure in place of
// the raw bytes.
void PrintTo(const LapTimeCase& c, std::ostream* os) {
    *os << c.name;
}

class LmuLapTime : public LmuRulesTest, public ::testing::WithParamInterface<LapTimeCase> {};

TEST_P(LmuLapTime, GameTimeWhileItAgreesWithTheRecorders) {
    const auto& c = GetParam();
    recorder.checkpoint = c.checkpoint;
    telemetry::TelemetryFrame frame;
    frame.gameId = GameId::lmu;
    frame.lapNumber = 4;
    frame.lapDistance = 1.5;
    frame.currentRaceTime = c.raceTime;
    frame.currentLap = c.gameLapTime;
    rules.processTelemetry(frame, {});
    ASSERT_EQ(core.frames.size(), 1u);
    EXPECT_DOUBLE_EQ(core.frames[0].currentLap, c.expected);
    // The core gets the frame's lap number plus one, 4 becoming 5, and the lap distance unchanged.
    EXPECT_THAT(calls.calls, ElementsAre("core 5 1.5"));
}

// Two rows have no own time worth comparing: in own_not_begun_game only 0.05 s have passed since
// the checkpoint, and in checkpoint_ahead_zero the difference is -50. Both keep the game's time,
// even the 80.0 that is far more than 10 s away. A negative or NaN game time gives way to the
// recorder's 50.
INSTANTIATE_TEST_SUITE_P(Table, LmuLapTime,
                         ::testing::Values(LapTimeCase{"within_10s_game", 1100.0, 1050.0, 58.0, 58.0},
                                           LapTimeCase{"12s_away_own", 1100.0, 1050.0, 62.0, 50.0},
                                           LapTimeCase{"own_not_begun_game", 1050.05, 1050.0, 80.0, 80.0},
                                           LapTimeCase{"game_negative_own", 1100.0, 1050.0, -1.0, 50.0},
                                           LapTimeCase{"game_nan_own", 1100.0, 1050.0, kNaN, 50.0},
                                           LapTimeCase{"checkpoint_ahead_zero", 1000.0, 1050.0, 20.0, 20.0}));

// lapDistance stays as a new frame has it and distanceTraveled is NaN; such a frame must not reach
// the core in any form, so the whole call log has to stay empty.
TEST_F(LmuRulesTest, FrameWithoutAFiniteDistanceIsDropped) {
    telemetry::TelemetryFrame frame;
    frame.gameId = GameId::lmu;
    frame.distanceTraveled = kNaN;
    rules.processTelemetry(frame, {});
    EXPECT_TRUE(calls.calls.empty());
}

// The automatic start: a frame of the poll with its packet.
class LmuAutoStart : public LmuRulesTest {
protected:
    // One check of a car moving `step` s of lap and race time and km per poll.
    void check(double lapTime, double distanceKm, double speed = 60.0, const Moment& m = {}) {
        telemetry::TelemetryFrame frame;
        frame.gameId = GameId::lmu;
        frame.lapNumber = 2;
        frame.speed = speed;
        frame.currentLap = lapTime;
        // Race time moves with lap time, so two checks with the same lap time and distance are
        // unchanged data to the rules.
        frame.currentRaceTime = 500.0 + lapTime;
        frame.lapDistance = distanceKm;
        // Version 100 is the Moment's default and selects the shared packet with 6 completed laps.
        // A Moment passed in must have another version, or its other fields are ignored.
        const Bytes packet = m.version == 100 ? defaultPacket : packetOf(m);
        rules.polledAutoRecord(frame, packet);
    }

    Bytes defaultPacket = packetOf({.totalLaps = 6});
};

TEST_F(LmuAutoStart, TenthMovingCheckAtTheLineIsTheFirstThatStarts) {
    // Nine checks, from 0.0 to 0.8 s, start nothing yet; the tenth at 0.9 s and 0.09 km does. The
    // lap comes from the packet, as the frame's own lapNumber is 2.
    for (int i = 0; i < 9; ++i) {
        check(0.1 * i, 0.01 * i);
    }
    EXPECT_TRUE(calls.calls.empty());
    check(0.9, 0.09);
    EXPECT_THAT(calls.calls, ElementsAre("startRecording 7", "sessionGame lmu"))
        << "the game's completed laps + 1";
}

TEST_F(LmuAutoStart, StillCarIsFrozenAndCannotStart) {
    for (int i = 0; i < 12; ++i) {
        check(0.1 * i, 0.01 * i, 2.0); // moving, but at walking pace
    }
    // The last moving check was already at 1.1 s and 0.11 km, so the first of these repeats it and
    // unchangedPolls comes to exactly 30.
    for (int i = 0; i < 30; ++i) {
        check(1.1, 0.11); // 30 unchanged checks
    }
    EXPECT_EQ(rules.extras().unchangedPolls, 30);
    EXPECT_TRUE(calls.calls.empty());
    // Moving again starts the count from 0.
    check(1.2, 0.12);
    // This check counts as the first moving one and not as the thirteenth, so the twelve before
    // the pause no longer help towards a start.
    EXPECT_EQ(rules.extras().changingPolls, 1);
    EXPECT_TRUE(calls.calls.empty());
}

TEST_F(LmuAutoStart, AwayFromTheLineOnlyTheCountdownOrTheGarageExitStarts) {
    // Twelve moving checks would be enough at the line, so the place in the lap, 30 s and 2 km in,
    // is what prevents the start.
    for (int i = 0; i < 12; ++i) {
        check(30.0 + 0.1 * i, 2.0 + 0.01 * i);
    }
    EXPECT_TRUE(calls.calls.empty()) << "mid-lap, no start";

    // Leaving the garage stall starts even mid-lap.
    check(31.3, 2.13, 60.0, {.totalLaps = 6, .version = 101, .inGarage = true});
    EXPECT_TRUE(calls.calls.empty());
    // The start comes from inGarage changing between two packets, true in version 101 and false in
    // 102; the moment inside the stall starts nothing by itself.
    check(31.4, 2.14, 60.0, {.totalLaps = 6, .version = 102, .inGarage = false});
    EXPECT_THAT(calls.calls, ElementsAre("startRecording 7", "sessionGame lmu"));
}

TEST_F(LmuAutoStart, CountdownStartsInTheGarage) {
    // Phase 4 outweighs both the stall and the place in the lap, though the car still makes ten
    // moving checks. With no completed laps the recording starts on lap 1.
    for (int i = 0; i < 10; ++i) {
        check(30.0 + 0.1 * i, 2.0 + 0.01 * i, 8.0,
              {.totalLaps = 0,
               .version = static_cast<std::uint32_t>(200 + i),
               .gamePhase = 4,
               .inGarage = true});
    }
    EXPECT_THAT(calls.calls, ElementsAre("startRecording 1", "sessionGame lmu"));
}

// Checks of a car that moves `step` s of lap time (and a tenth of it in km)
// between polls, ending with what holds the start back.
struct LmuHoldCase {
    const char* name;
    // The defaults describe a car that moves fast and often enough but is mid-lap, which gives
    // waitingForLap; a case names only what differs from that.
    int checks = 12;
    double lapTime = 30.0; // s at the first check; 2 km into the lap
    double step = 0.1;
    double speed = 60.0;
    bool inPits = false;
    bool inGarage = false;
    std::uint8_t gamePhase = 5;
    // none also means that a recording must have started.
    AutoStartHold hold = AutoStartHold::none;
};

TEST_F(LmuAutoStart, SaysWhatHoldsItBack) {
    // Where several reasons apply, the table fixes which one is named: mid-lap at speed 5.0 says
    // notMoving, and mid-lap in the stall says notOnTrack, neither of them waitingForLap. The pits
    // hold back a start at the line, but not during the countdown.
    const std::vector<LmuHoldCase> cases{
        {.name = "the tenth moving check at the line starts", .checks = 10, .lapTime = 0.0},
        {.name = "mid-lap waits for the next lap", .hold = AutoStartHold::waitingForLap},
        {.name = "the countdown starts mid-lap", .gamePhase = 4},
        {.name = "fewer than ten moving checks",
         .checks = 9,
         .lapTime = 0.0,
         .hold = AutoStartHold::notMoving},
        {.name = "at walking pace", .speed = 5.0, .hold = AutoStartHold::notMoving},
        {.name = "data that stands still", .checks = 31, .step = 0.0, .hold = AutoStartHold::paused},
        {.name = "in the garage stall", .inGarage = true, .hold = AutoStartHold::notOnTrack},
        {.name = "in the pits", .lapTime = 0.0, .inPits = true, .hold = AutoStartHold::inPitLane},
        {.name = "in the pits at the countdown", .inPits = true, .gamePhase = 4},
    };
    for (const auto& c : cases) {
        // One rules object serves all the cases, so the log, the recorder and the counters in
        // extras() are put back first; otherwise moving checks of one case would count in the
        // next.
        calls.calls.clear();
        recorder.recording = false;
        rules.extras() = {};
        // The first check has nothing before it to compare with, so the 31 checks of the case with
        // step 0 give 30 unchanged ones.
        for (int i = 0; i < c.checks; ++i) {
            telemetry::TelemetryFrame frame;
            frame.gameId = GameId::lmu;
            frame.lapNumber = 2;
            frame.speed = c.speed;
            frame.inPits = c.inPits;
            frame.currentLap = c.lapTime + c.step * i;
            frame.currentRaceTime = 500.0 + frame.currentLap;
            // Starts at 2 km for a mid-lap case and at 0 for one at the line, then moves 0.01 km
            // per check with the default step.
            frame.lapDistance = (c.lapTime > 0.0 ? 2.0 : 0.0) + 0.1 * c.step * i;
            const Bytes packet = packetOf({.totalLaps = 6,
                                           .version = static_cast<std::uint32_t>(300 + i),
                                           .gamePhase = c.gamePhase,
                                           .inGarage = c.inGarage});
            // As the loop asks: no check while a recording runs.
            rules.polledPacketAccepted(frame, packet);
            if (!recorder.recording) {
                rules.polledAutoRecord(frame, packet);
            }
        }
        EXPECT_EQ(rules.autoStartHold(), c.hold) << c.name;
        // Checked both ways: a start while a hold is named fails, and so does no start without a
        // hold.
        EXPECT_EQ(calls.calls.empty(), c.hold != AutoStartHold::none) << c.name;
    }
}

TEST_F(LmuRulesTest, APacketTheLoopMakesNoStartCheckForSaysWhy) {
    const Bytes packet = packetOf({});
    const telemetry::TelemetryFrame frame{.gameId = GameId::lmu};
    // polledAutoRecord() is not called in this test, so the reason has to come from the recorder's
    // state alone. The steps build on each other: suppression is named ahead of the setting being
    // off, and a running recording leaves no hold at all.
    rules.polledPacketAccepted(frame, packet);
    EXPECT_EQ(rules.autoStartHold(), AutoStartHold::autoRecordOff) << "the setting is off";
    recorder.suppressed = true;
    rules.polledPacketAccepted(frame, packet);
    EXPECT_EQ(rules.autoStartHold(), AutoStartHold::heldAfterStop);
    recorder.recording = true;
    rules.polledPacketAccepted(frame, packet);
    EXPECT_EQ(rules.autoStartHold(), AutoStartHold::none);
}

TEST_F(LmuRulesTest, SessionKindUpgradesOnlyAPracticeRecording) {
    // Session 6 lies in the qualifying range, 5 to 8.
    const Bytes qualy = packetOf({.session = 6});
    rules.acceptCounters(telemetry::Hxlmu1ExtendedView(qualy));
    rules.polledPacketAccepted({}, qualy);
    EXPECT_FALSE(recorder.sessionType) << "nothing while not recording";

    recorder.recording = true;
    recorder.sessionType = SessionType::practice;
    rules.polledPacketAccepted({}, qualy);
    EXPECT_EQ(recorder.sessionType, SessionType::qualy);

    recorder.sessionType = SessionType::race;
    rules.polledPacketAccepted({}, qualy);
    EXPECT_EQ(recorder.sessionType, SessionType::race) << "race stays race";

    // The recorder is still recording at this point, so only the unknown number can keep the kind
    // empty.
    const Bytes unknown = packetOf({.version = 300, .session = 14});
    rules.acceptCounters(telemetry::Hxlmu1ExtendedView(unknown));
    recorder.sessionType.reset();
    rules.polledPacketAccepted({}, unknown);
    EXPECT_FALSE(recorder.sessionType) << "14 is no known session";
}

// The stale handling on a fake time line: t0 is the last accepted packet.
class LmuStale : public ::testing::Test {
protected:
    // lastTelemetryAt stays at t0, as if no packet came after it. The watch keeps its state
    // between calls, so the order of the calls is part of each test.
    LmuStaleWatch::Action at(std::chrono::milliseconds since, bool producer, bool autoDetect = true,
                             bool recording = false) {
        return watch.onStaleTick({.now = t0 + since,
                                  .lastTelemetryAt = t0,
                                  .recording = recording,
                                  .autoDetect = autoDetect,
                                  .producerAvailable = [producer] { return producer; }});
    }

    // The times (ms after t0) of `action` over ticks every 16 ms up to `until`.
    std::vector<long> timesOf(LmuStaleWatch::Action action, std::chrono::milliseconds until, bool producer,
                              bool autoDetect = true) {
        std::vector<long> times;
        for (auto t = 0ms; t <= until; t += 16ms) {
            const auto a = at(t, producer, autoDetect);
            if (a == action) {
                times.push_back(static_cast<long>(t.count()));
                // A fall-back stays in progress until fallbackEnded(), and no second one is given
                // meanwhile; ending it at once lets the ticks show the shortest gap between two.
                if (a == LmuStaleWatch::Action::fallBack) {
                    watch.fallbackEnded();
                }
            }
        }
        return times;
    }

    SourceTime t0 = SourceTime{} + 1h;
    LmuStaleWatch watch;
};

TEST_F(LmuStale, GoneMapsFallBackNoEarlierThan30sAndAtMostEvery10s) {
    const auto times = timesOf(LmuStaleWatch::Action::fallBack, 60s, false);
    // The first is due at about 30 s and the next ones 10 s apart, so three fit well within 60 s.
    // The assert also guards the reads of times[0] below.
    ASSERT_GE(times.size(), 3u);
    EXPECT_GE(times[0], 30'000);
    // The 100 ms of slack leaves room for the ticks, since a limit that has passed is noticed only
    // at the next one.
    EXPECT_LE(times[0], 30'100);
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 10'000);
    }
}

TEST_F(LmuStale, PublishedMapsReopenAtMostEvery12s) {
    const auto times = timesOf(LmuStaleWatch::Action::reopen, 70s, true);
    ASSERT_GE(times.size(), 2u);
    EXPECT_GE(times[0], 30'000);
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GT(times[i] - times[i - 1], 12'000);
    }
}

TEST_F(LmuStale, AReopenExactly12sAfterTheLastWaitsForMoreThan12s) {
    EXPECT_EQ(at(25'001ms, true), LmuStaleWatch::Action::none); // the stale period starts
    // This reopen's own time is what the next two checks count from: 42'001 is exactly 12 s later,
    // 42'002 is 1 ms more.
    ASSERT_EQ(at(30'001ms, true), LmuStaleWatch::Action::reopen);
    EXPECT_EQ(at(42'001ms, true), LmuStaleWatch::Action::none) << "12 s is not more than 12 s";
    EXPECT_EQ(at(42'002ms, true), LmuStaleWatch::Action::reopen);
}

TEST_F(LmuStale, NothingWhileRecordingOrWithAutoDetectionOff) {
    for (auto t = 0ms; t <= 60s; t += 16ms) {
        // The maps are gone for the whole minute, which would lead to a fall-back if no recording
        // were running.
        EXPECT_EQ(at(t, false, true, true), LmuStaleWatch::Action::none);
    }
    // The ticks during the recording have not even opened a stale period.
    EXPECT_FALSE(watch.staleSince());
    EXPECT_TRUE(timesOf(LmuStaleWatch::Action::fallBack, 60s, false, false).empty())
        << "with auto-detection off the poll goes on";
}

TEST_F(LmuStale, OneFallBackAtATimeAndANewPacketClears) {
    for (auto t = 0ms; t <= 31s; t += 16ms) {
        // Unlike timesOf(), this loop does not call fallbackEnded(), so the fall-back that came
        // due at about 30 s is still in progress afterwards.
        at(t, false);
    }
    ASSERT_TRUE(watch.fallbackInProgress());
    EXPECT_EQ(at(45s, false), LmuStaleWatch::Action::none) << "the fall-back under way is not doubled";
    watch.fallbackEnded();
    watch.clear();
    EXPECT_FALSE(watch.staleSince());
    // The limit is strict: an age of 1500 ms is still fresh and 1501 ms is stale.
    EXPECT_TRUE(isStale(t0 + 1501ms, t0, 1500ms));
    EXPECT_FALSE(isStale(t0 + 1500ms, t0, 1500ms));
    EXPECT_FALSE(isStale(t0, t0 + 5s, 1500ms)) << "a time ahead of now is not stale";
}

} // namespace
} // namespace halvex::live
