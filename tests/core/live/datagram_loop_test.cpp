/*
 * Drives the loop that takes one datagram at a time, picks an adapter for it and passes the
 * decoded result to the game's rules, the overlay, the recorder and the forwarder. The two Forza
 * adapters are real decoders fed with built datagrams, while the F1, PMR and LMU adapters are
 * scripted fakes. The rules, the live core and the recorder write to one shared call log, so a
 * test can check the order between them; overlay, forwarder and auto-stop keep their own records.
 * A test sets the fakes' fields, calls handle() at the fixture's clock, then reads the outcome,
 * the log and the loop's getters.
 */
#include "live/datagram_loop.h"
#include "live/f1_live_rules.h"
#include "live/game_rules_set.h"
#include "model/box.h"
#include "support/fake_telemetry_adapter.h"
#include "support/forza_datagram.h"
#include "support/manual_live_timers.h"
#include "support/recording_crash_reporter.h"
#include "support/recording_source_ports.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"
#include "telemetry/forza/forza_horizon_telemetry_adapter.h"
#include "telemetry/forza/forza_telemetry_adapter.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace halvex::live {
namespace {

using telemetry::ForzaAdapterState;
using telemetry::StatefulForzaHorizonTelemetryAdapter;
using telemetry::StatefulForzaTelemetryAdapter;
using telemetry::TelemetryFrame;
using telemetry::TelemetryOverlaySnapshot;
using telemetry::TrackLookup;

using namespace std::chrono_literals;
using model::GameId;
using Outcome = DatagramLoop::Outcome;
using halvex::testing::FakeTelemetryAdapter;
using halvex::testing::ForzaDatagram;
using ::testing::ElementsAre;

// The fixture's clock starts 1000 s past the clock's zero, so a default-constructed SourceTime
// cannot be mistaken for the time of a handled datagram.
const SourceTime kStart = SourceTime{} + 1000s;

// Forza sends m/s; the frame's speed is mph.
float metresPerSecond(double mph) {
    // For 90 mph this gives 90 / 2.237 = 40.23 m/s. Narrowing to float loses digits, so the
    // decoded speed has to be compared with a tolerance.
    return static_cast<float>(mph / 2.237);
}

// Sets only the race flag and the speed; the rest keeps ForzaDatagram's defaults. The result is
// 331 bytes long, the number seen in the call log. Menu tests must pass a speed of 0.0 as well as
// raceOn false, because the default 90 mph alone counts as running play.
std::vector<std::uint8_t> forzaMotorsport(bool raceOn, double mph = 90.0) {
    ForzaDatagram d;
    d.isRaceOn = raceOn ? 1 : 0;
    d.speed = metresPerSecond(mph);
    return halvex::testing::forzaMotorsportDatagram(d);
}

// Members are initialised in the order they are declared, and that order matters: calls comes
// before the fakes built from it, engineRules before the wrappers around its rules. loop comes
// after all it points to, so it is destroyed before them.
class DatagramLoopTest : public ::testing::Test {
protected:
    DatagramLoopTest() {
        prefs.setUdpForwarding(true);
        // These flags put the fakes into running play, so a test that does not care about the race
        // state gets its datagrams through to the handler. PMR needs no flag, since its datagrams
        // are processed either way.
        f1.frame.speed = 120.0;
        f1.snapshot.isRaceOn = true;
        lmu.snapshot.isRaceOn = true;
        // The loop gets this table, not engineTable, so every lookup by game id ends at a logging
        // wrapper.
        table.set(GameId::forzaMotorsport, forzaRules);
        table.set(GameId::forzaHorizon5, horizonRules);
        table.set(GameId::f125, f1Rules);
        table.set(GameId::projectMotorRacing, pmrRules);
        table.set(GameId::lmu, lmuRules);
        loop = std::make_unique<DatagramLoop>(DatagramLoop::Options{
            .adapters = {&forzaMotorsportAdapter, &forzaHorizonAdapter, &f1, &pmr, &lmu},
            .ports = {.rules = &table,
                      .live = &live,
                      .recorder = &recorder,
                      .forwarder = &forwarder,
                      .autoDetect = &autoDetect,
                      .overlay = &overlay,
                      .autoStop = &autoStop},
            .settings = &prefs,
            .beta = &beta,
            .reporter = reporter,
            .log = [this](std::string_view l) { lines.emplace_back(l); }});
        // Set after construction, so the lists hold only what changes while datagrams and events
        // are handled. They collect changes, not states: three equal datagrams add one entry at
        // most.
        loop->telemetryReceivingChanged = [this](bool v) { receivingChanges.push_back(v); };
        loop->raceOnChanged = [this](bool v) { raceOnChanges.push_back(v); };
    }

    // The datagram arrives at the current value of now, so a test that needs time to pass moves
    // now first.
    Outcome handle(const std::vector<std::uint8_t>& datagram) { return loop->handleDatagram(datagram, now); }

    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences prefs{test_support::settingsInFolder(folder.path(), reporter)};
    std::vector<std::string> lines;
    SourceTime now = kStart;
    // Writes to the same lines as the loop and the engine rules. A test that matches lines with
    // ElementsAre therefore also checks that none of them logged anything more.
    BetaAccess beta{[this](std::string_view l) { lines.emplace_back(l); }, [this] { return now; }};

    StatefulForzaTelemetryAdapter forzaMotorsportAdapter{TrackLookup{}};
    StatefulForzaHorizonTelemetryAdapter forzaHorizonAdapter{TrackLookup{}};
    FakeTelemetryAdapter f1{GameId::f125};
    FakeTelemetryAdapter pmr{GameId::projectMotorRacing};
    FakeTelemetryAdapter lmu{GameId::lmu};

    // Shared by the core, the recorder and the rules. Separate logs could not show, for example,
    // that the handler ran before the recorder got its data.
    halvex::testing::CallLog calls;
    halvex::testing::RecordingLiveCore live{calls};
    halvex::testing::RecordingRecorder recorder{calls};
    halvex::testing::RecordingForwarder forwarder;
    halvex::testing::RecordingAutoDetect autoDetect;
    halvex::testing::RecordingOverlay overlay;
    halvex::testing::RecordingAutoStop autoStop;

    // The engine's rules of every game, each handler replaced by a log entry.
    test_support::ManualLiveTimers liveTimers;
    // Passed to engineRules only. The loop never sees it.
    GameRulesTable engineTable;
    GameRulesSet engineRules{{.core = &live,
                              .recorder = &recorder,
                              .overlay = &overlay,
                              .pmr = &pmr,
                              .f1 = &f1,
                              .tracks = {},
                              .f1Catalogue = {},
                              .now = [this] { return now; },
                              .log = [this](std::string_view l) { lines.emplace_back(l); },
                              .reporter = reporter,
                              .autoRecord = [] { return false; },
                              .previousFrame = []() -> const telemetry::TelemetryFrame* { return nullptr; },
                              .makeTimer = liveTimers.factory()},
                             engineTable};
    halvex::testing::RecordingRules forzaRules{calls, "forza", engineRules.forzaMotorsport()};
    // Logs under the same name as forzaRules, so the datagram length tells the two apart: 331 for
    // Motorsport, 324 for Horizon.
    halvex::testing::RecordingRules horizonRules{calls, "forza", engineRules.forzaHorizon()};
    halvex::testing::RecordingRules f1Rules{calls, "f1", engineRules.f1()};
    halvex::testing::RecordingRules pmrRules{calls, "pmr", engineRules.pmr()};
    halvex::testing::RecordingRules lmuRules{calls, "lmu", engineRules.lmu()};
    GameRulesTable table;

    std::unique_ptr<DatagramLoop> loop;
    std::vector<bool> receivingChanges;
    std::vector<bool> raceOnChanges;
};

TEST_F(DatagramLoopTest, RunningPlayGoesThroughHandlerOverlayRecorderAndForwarder) {
    recorder.recording = true;
    recorder.recordingGame = GameId::forzaMotorsport;
    // Armed beforehand so that the test can see running play disarm it.
    autoStop.armedFor = 120s;
    const auto datagram = forzaMotorsport(true);

    EXPECT_EQ(handle(datagram), Outcome::processed);

    // The number is the datagram's length in bytes. The handler comes first, so the live state is
    // up to date when the recorder takes the data.
    EXPECT_THAT(calls.calls, ElementsAre("forza 331", "recordingData 331"));
    ASSERT_EQ(overlay.snapshots.size(), 1u);
    EXPECT_NEAR(overlay.snapshots[0].speed, 90.0, 1e-4);
    EXPECT_THAT(forwarder.forwarded, ElementsAre(datagram));
    // Forza is forwarded with bypass false; F1 and PMR datagrams go out with it true, as tests
    // further down show.
    EXPECT_THAT(forwarder.bypass, ElementsAre(false));
    EXPECT_FALSE(autoStop.isArmed());
    // While recording the game does not switch, so auto-detection is not asked.
    EXPECT_TRUE(autoDetect.games.empty());
    EXPECT_THAT(receivingChanges, ElementsAre(true));
    EXPECT_THAT(raceOnChanges, ElementsAre(true));
    EXPECT_EQ(loop->lastRawPacket(), datagram);
    EXPECT_EQ(loop->lastTelemetryAt(), now);
    EXPECT_EQ(loop->activeAdapter(), &forzaMotorsportAdapter);
    ASSERT_TRUE(loop->currentFrame());
    EXPECT_EQ(loop->currentFrame()->gameId, GameId::forzaMotorsport);
    // After one datagram there is no earlier frame, and the loop reports that as empty rather than
    // as a default frame.
    EXPECT_FALSE(loop->previousFrame());
}

// Race off at 0 mph gives shownOnly: overlay and forwarder get each datagram, the handler and the
// recorder none. An auto-stop that is already armed is not armed again, so a steady stream of menu
// datagrams cannot keep postponing the stop.
TEST_F(DatagramLoopTest, MenuDatagramsAreShownButNotHandledAndArmTheAutoStopOnce) {
    recorder.recording = true;
    for (int i = 0; i < 3; ++i) {
        now += 16ms;
        EXPECT_EQ(handle(forzaMotorsport(false, 0.0)), Outcome::shownOnly);
    }
    EXPECT_TRUE(calls.calls.empty());
    EXPECT_EQ(overlay.snapshots.size(), 3u);
    EXPECT_EQ(forwarder.forwarded.size(), 3u);
    EXPECT_EQ(loop->lastRawPacket(), forzaMotorsport(false, 0.0));
    EXPECT_TRUE(loop->telemetryReceiving());
    EXPECT_FALSE(loop->raceOn());
    EXPECT_EQ(autoStop.arms, 1);
    EXPECT_EQ(autoStop.armedFor, 120s);

    // The test plays the timer's part. Firing while the recording still runs stops it and leaves
    // nothing armed.
    loop->autoStopFired();
    EXPECT_THAT(calls.calls, ElementsAre("stopRecording"));
    EXPECT_FALSE(autoStop.isArmed());
}

TEST_F(DatagramLoopTest, AutoStopIsNotArmedWhenOffOrNotRecording) {
    EXPECT_EQ(handle(forzaMotorsport(false, 0.0)), Outcome::shownOnly);
    EXPECT_EQ(autoStop.arms, 0);
    recorder.recording = true;
    prefs.setAutoStopRecordingTime(model::AutoStopRecordingTime::off);
    EXPECT_EQ(handle(forzaMotorsport(false, 0.0)), Outcome::shownOnly);
    EXPECT_EQ(autoStop.arms, 0);
    // The same loop picks up the new value with the next menu datagram, so the setting is read
    // when arming and not once at construction.
    prefs.setAutoStopRecordingTime(model::AutoStopRecordingTime::thirtySeconds);
    EXPECT_EQ(handle(forzaMotorsport(false, 0.0)), Outcome::shownOnly);
    EXPECT_EQ(autoStop.armedFor, 30s);
}

// A recording that waits for its game's running play has nothing to stop
// for; a recording started or stopped disarms what an earlier one armed.
TEST_F(DatagramLoopTest, TheAutoStopLeavesAWaitingRecordingAndEachRecordingArmsItsOwn) {
    recorder.recording = true;
    recorder.awaiting = true;
    EXPECT_EQ(handle(forzaMotorsport(false, 0.0)), Outcome::shownOnly);
    EXPECT_EQ(autoStop.arms, 0);
    // Firing checks the waiting state again, so a timer that goes off at the wrong moment does not
    // end a waiting recording.
    loop->autoStopFired();
    EXPECT_TRUE(calls.calls.empty());

    recorder.awaiting = false;
    EXPECT_EQ(handle(forzaMotorsport(false, 0.0)), Outcome::shownOnly);
    EXPECT_TRUE(autoStop.isArmed());
    loop->recordingChanged();
    EXPECT_FALSE(autoStop.isArmed());
    EXPECT_EQ(handle(forzaMotorsport(false, 0.0)), Outcome::shownOnly);
    // One arm before recordingChanged and one after it: the later recording gets a full wait of
    // its own instead of the rest of the earlier one.
    EXPECT_EQ(autoStop.arms, 2);
}

// Asks each game's rules directly, without the loop. For Forza and F1 either the flag or a speed
// strictly above 1 mph is enough: 2.0 gives true, 1.0 gives false, and NaN gives false because
// comparisons with NaN fail. PMR goes by its flag alone, so 200 mph with the flag off stays false.
TEST_F(DatagramLoopTest, RaceOnFollowsTheGameOrASpeedAboveOneMph) {
    struct Case {
        const char* name;
        GameId game;
        bool snapshotRaceOn;
        double speed;
        bool raceOn;
    };
    for (const Case c : {Case{"ForzaRaceOn", GameId::forzaMotorsport, true, 0.0, true},
                         Case{"ForzaTwoMph", GameId::forzaMotorsport, false, 2.0, true},
                         Case{"ForzaOneMph", GameId::forzaMotorsport, false, 1.0, false},
                         Case{"ForzaNaNSpeed", GameId::forzaHorizon5, false,
                              std::numeric_limits<double>::quiet_NaN(), false},
                         Case{"F1Fast", GameId::f125, false, 200.0, true},
                         Case{"PmrSpeedIgnored", GameId::projectMotorRacing, false, 200.0, false},
                         Case{"PmrRaceOn", GameId::projectMotorRacing, true, 0.0, true}}) {
        TelemetryOverlaySnapshot snapshot;
        snapshot.isRaceOn = c.snapshotRaceOn;
        TelemetryFrame frame;
        frame.speed = c.speed;
        EXPECT_EQ(table.rulesFor(c.game).raceOn(snapshot, frame), c.raceOn) << c.name;
    }
}

// The same rule through the real decoder, with the speed going to m/s and back. Exactly 1 mph is
// no usable input here, as the float conversion could land on either side of the limit.
TEST_F(DatagramLoopTest, ForzaAtTwoMphCountsAsRunningPlay) {
    EXPECT_EQ(handle(forzaMotorsport(false, 2.0)), Outcome::processed);
    EXPECT_EQ(handle(forzaMotorsport(false, 0.5)), Outcome::shownOnly);
}

TEST_F(DatagramLoopTest, PmrDatagramsAreAlwaysProcessed) {
    pmr.snapshot.isRaceOn = false;
    EXPECT_EQ(handle(pmr.datagram()), Outcome::processed);
    // The recorder's session starts on another game, so the switch and the track reset are logged
    // first; the handler then finds the session already on its own game.
    EXPECT_THAT(calls.calls, ElementsAre("sessionGame projectMotorRacing", "resetTrack", "pmr"));
    EXPECT_FALSE(loop->raceOn());
}

// A stateful decoder must see each datagram once: a second pass over the
// same bytes would undo its own checks.
TEST_F(DatagramLoopTest, EachDatagramIsDecodedOnceForBothViews) {
    // The two games alternate, so each adapter must end at three views and three frames. A
    // separate decode for the frame, or one by the other adapter's turn, would push a count above
    // 3.
    for (int i = 0; i < 3; ++i) {
        handle(pmr.datagram());
        handle(f1.datagram());
    }
    EXPECT_EQ(pmr.viewsBuilt, 3);
    EXPECT_EQ(pmr.framesBuilt, 3);
    EXPECT_EQ(f1.viewsBuilt, 3);
    EXPECT_EQ(f1.framesBuilt, 3);
}

TEST_F(DatagramLoopTest, F1DatagramsSetRaceLengthAndStartingTire) {
    // Race length and compound come from the adapter's F1 values, not from the frame. Compound 18
    // maps to Hard. Because the first known compound is kept, a later change of tyres does not
    // alter the starting one.
    f1.f1.totalLaps = 58;
    f1.f1.visualTyreCompound = 18;
    EXPECT_EQ(handle(f1.datagram()), Outcome::processed);
    EXPECT_EQ(loop->totalLaps(), 58);
    EXPECT_EQ(loop->startingTire(), model::TireType::Hard);
    EXPECT_THAT(forwarder.bypass, ElementsAre(true));

    // A known starting tyre stays; a shorter race does not replace a longer one.
    f1.f1.totalLaps = 12;
    f1.f1.visualTyreCompound = 16;
    handle(f1.datagram());
    EXPECT_EQ(loop->totalLaps(), 58);
    EXPECT_EQ(loop->startingTire(), model::TireType::Hard);
}

TEST_F(DatagramLoopTest, RaceOnFallsOnlyOnceTelemetryIsStale) {
    ASSERT_EQ(handle(forzaMotorsport(true)), Outcome::processed);
    const std::vector<std::uint8_t> stray(100, 0x42);
    // Exactly 1500 ms after the last accepted datagram still counts as fresh, and 1501 ms does
    // not. The stray datagram must not renew that time, or race-on would survive the next step.
    now += 1500ms;
    EXPECT_EQ(handle(stray), Outcome::notAccepted);
    EXPECT_TRUE(loop->raceOn());
    now += 1ms;
    // Events without a datagram run the same staleness check, which lets race-on fall when nothing
    // more arrives.
    loop->handleNonDatagramEvent(now);
    EXPECT_FALSE(loop->raceOn());
    EXPECT_THAT(raceOnChanges, ElementsAre(true, false));
}

TEST_F(DatagramLoopTest, RejectedDatagramsChangeNothingElse) {
    const auto accepted = forzaMotorsport(true);
    ASSERT_EQ(handle(accepted), Outcome::processed);
    calls.calls.clear();
    // An empty buffer and lengths one byte either side of the valid 331: the length has to match
    // exactly.
    for (const auto& stray : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>(330, 1),
                              std::vector<std::uint8_t>(332, 1)}) {
        EXPECT_EQ(handle(stray), Outcome::notAccepted);
    }
    EXPECT_TRUE(calls.calls.empty());
    EXPECT_EQ(loop->lastRawPacket(), accepted);
    EXPECT_EQ(overlay.snapshots.size(), 1u);
    EXPECT_EQ(forwarder.forwarded.size(), 1u);
    EXPECT_EQ(loop->lastTelemetryAt(), kStart);
}

TEST_F(DatagramLoopTest, ForzaHorizonNeedsBetaAccess) {
    const auto horizon = halvex::testing::forzaHorizonDatagram();
    EXPECT_EQ(handle(horizon), Outcome::notAccepted);
    EXPECT_THAT(lines, ElementsAre("[FH5 Beta Access] Blocked FH5 in selectTelemetryAdapter because current "
                                   "user is not betaTester."));
    // The access check comes before decoding, so a blocked datagram leaves the stateful adapter as
    // new.
    EXPECT_TRUE(forzaHorizonAdapter.state() == ForzaAdapterState{});

    // The first argument opens Forza Horizon; the second opens LMU, as the next test uses it.
    beta.setUser(true, false);
    EXPECT_EQ(handle(horizon), Outcome::processed);
    EXPECT_THAT(calls.calls, ::testing::Contains("forza 324"));
}

TEST_F(DatagramLoopTest, LmuOverUdpIsMarkedForwarded) {
    EXPECT_EQ(handle(lmu.datagram()), Outcome::notAccepted);
    beta.setUser(false, true);
    EXPECT_EQ(handle(lmu.datagram()), Outcome::processed);
    EXPECT_TRUE(loop->lmuForwardedSource());
    EXPECT_THAT(calls.calls, ::testing::Contains("lmu"));
    // The mark follows the latest accepted datagram, so one from another game takes it away.
    handle(forzaMotorsport(true));
    EXPECT_FALSE(loop->lmuForwardedSource());
}

TEST_F(DatagramLoopTest, OnThePmrPortOnlyPmrDatagramsCount) {
    loop->setListeningToPmrPort(true);
    // This datagram is accepted elsewhere in these tests; only the port mode turns it away, before
    // any Forza adapter gets to process it.
    EXPECT_EQ(handle(forzaMotorsport(true)), Outcome::notAccepted);
    EXPECT_THAT(lines, ElementsAre("[Telemetry] Dropping packet (331 bytes) that failed PMR validation while "
                                   "listening to PMR port."));
    EXPECT_EQ(handle(pmr.datagram()), Outcome::processed);
}

// The session changes game only if no recording runs and no recording game is set. In the second
// stage recording is already false, yet the recordingGame that is still set holds the session. In
// the third the first F1 datagram switches the session and resets the track, and the repeat
// reaches only the handler.
TEST_F(DatagramLoopTest, SessionFollowsTheGameOnlyWhileNotRecording) {
    recorder.recording = true;
    handle(f1.datagram());
    EXPECT_EQ(recorder.sessionGame, GameId::forzaMotorsport);

    recorder.recording = false;
    recorder.recordingGame = GameId::forzaMotorsport;
    handle(f1.datagram());
    EXPECT_EQ(recorder.sessionGame, GameId::forzaMotorsport);

    recorder.recordingGame.reset();
    calls.calls.clear();
    handle(f1.datagram());
    EXPECT_THAT(calls.calls, ElementsAre("sessionGame f125", "resetTrack", "f1"));
    calls.calls.clear();
    handle(f1.datagram());
    EXPECT_THAT(calls.calls, ElementsAre("f1"));
}

TEST_F(DatagramLoopTest, PmrSessionResetClearsTheLiveStateInOrder) {
    // Already on PMR, so the log holds no entries from a game switch, only those of the reset.
    recorder.sessionGame = GameId::projectMotorRacing;
    auto& flags = engineRules.pmr().extras();
    flags = {.autoRecordArmed = false,
             .lapHadPitStop = true,
             .nextLapOutLap = true,
             .pitStopMarked = true,
             .wasInPits = true};
    pmr.sessionReset = true;
    handle(pmr.datagram());
    // All clearing happens before the handler runs, so the first frame of the new session does not
    // land in the old session's state.
    EXPECT_THAT(calls.calls, ElementsAre("clearLapSeries", "resetSession", "clearSectors", "pmr"));
    EXPECT_THAT(lines, ElementsAre("[PMR] Session reset detected in main loop - clearing state"));
    EXPECT_EQ(overlay.countdowns, 1);
    // The reset has to raise autoRecordArmed, which starts out false here, and put the other flags
    // back to their defaults.
    EXPECT_EQ(flags, (PmrExtras{.autoRecordArmed = true}));

    calls.calls.clear();
    handle(pmr.datagram());
    EXPECT_THAT(calls.calls, ElementsAre("pmr"));
}

TEST_F(DatagramLoopTest, PmrPitLaneFlagsMarkOneStopPerVisit) {
    auto& extras = engineRules.pmr().extras();
    // Returns a copy, because a lambda's deduced return type drops the reference. flags therefore
    // keeps the values after that datagram, while writes to extras change the rules' own state.
    auto visit = [&](bool inPits) {
        pmr.frame.inPits = inPits;
        handle(pmr.datagram());
        return extras;
    };
    EXPECT_EQ(visit(false), PmrExtras{});
    // The step from outside to inside raises the lap flags, and wasInPits lets the next datagram
    // tell a stay from a new entry.
    auto flags = visit(true);
    EXPECT_TRUE(flags.lapHadPitStop);
    EXPECT_TRUE(flags.nextLapOutLap);
    EXPECT_TRUE(flags.wasInPits);
    // The handler counts the stop and clears the lap flags; while the car
    // stays in the pit lane they are not raised again.
    extras.pitStopMarked = true;
    extras.lapHadPitStop = false;
    extras.nextLapOutLap = false;
    flags = visit(true);
    EXPECT_FALSE(flags.lapHadPitStop);
    // Leaving clears both marks, so the next entry counts as a new visit.
    flags = visit(false);
    EXPECT_FALSE(flags.pitStopMarked);
    EXPECT_FALSE(flags.wasInPits);
}

TEST_F(DatagramLoopTest, PmrRecordsItsStatePacketUnlessPaused) {
    recorder.sessionGame = GameId::projectMotorRacing;
    recorder.recording = true;
    // For PMR the recorder gets the adapter's state packet instead of the incoming datagram; the
    // logged length 259 is that packet's.
    pmr.recordingPacket = std::vector<std::uint8_t>(259, 7);
    handle(pmr.datagram());
    EXPECT_THAT(calls.calls, ElementsAre("pmr", "recordingData 259"));

    calls.calls.clear();
    // Two ways to record nothing: paused with a packet present, then running without a packet. The
    // handler runs both times.
    pmr.paused = true;
    handle(pmr.datagram());
    pmr.paused = false;
    pmr.recordingPacket.reset();
    handle(pmr.datagram());
    EXPECT_THAT(calls.calls, ElementsAre("pmr", "pmr"));
}

TEST_F(DatagramLoopTest, UnimplementedBuilderCountsAsNotAccepted) {
    // A builder that is unsupported gives notAccepted, another error gives failed; both are
    // reported and neither counts as telemetry received. The adapter is chosen before it builds,
    // so it is active even though it delivered nothing.
    f1.failure = FakeTelemetryAdapter::Failure::unsupported;
    EXPECT_EQ(handle(f1.datagram()), Outcome::notAccepted);
    EXPECT_EQ(reporter->exceptions().size(), 1u);
    EXPECT_EQ(loop->activeAdapter(), &f1);
    EXPECT_FALSE(loop->telemetryReceiving());
    EXPECT_TRUE(loop->lastRawPacket().empty());
    EXPECT_TRUE(calls.calls.empty());
    EXPECT_TRUE(overlay.snapshots.empty());

    f1.failure = FakeTelemetryAdapter::Failure::other;
    EXPECT_EQ(handle(f1.datagram()), Outcome::failed);
    EXPECT_EQ(reporter->exceptions().size(), 2u);
    EXPECT_EQ(reporter->exceptions().back().what, "adapter broke");
    EXPECT_FALSE(loop->telemetryReceiving());

    // A failure does not shut the adapter out: the next good datagram is processed as usual.
    f1.failure = FakeTelemetryAdapter::Failure::none;
    EXPECT_EQ(handle(f1.datagram()), Outcome::processed);
}

TEST_F(DatagramLoopTest, ForwardingNeedsTheSettingAndTargets) {
    // A failed send is reported but leaves the outcome at processed, so forwarding cannot hold up
    // the live view. Afterwards the targets and the setting are each taken away on their own.
    forwarder.fails = true;
    EXPECT_EQ(handle(forzaMotorsport(true)), Outcome::processed);
    EXPECT_EQ(reporter->exceptions().size(), 1u);
    forwarder.fails = false;
    forwarder.targets = false;
    handle(forzaMotorsport(true));
    forwarder.targets = true;
    prefs.setUdpForwarding(false);
    handle(forzaMotorsport(true));
    EXPECT_TRUE(forwarder.forwarded.empty());
    prefs.setUdpForwarding(true);
    handle(pmr.datagram());
    EXPECT_THAT(forwarder.bypass, ElementsAre(true));
}

TEST_F(DatagramLoopTest, SilenceAfterStartUpLowersRaceOnAndArmsTheAutoStop) {
    recorder.recording = true;
    handle(forzaMotorsport(true));
    loop->setTelemetryReceiving(false);
    EXPECT_TRUE(loop->raceOn()); // nothing listens before start-up
    EXPECT_FALSE(autoStop.isArmed());

    // From here on a fall of telemetryReceiving is acted on. The datagram that follows raises the
    // value again, so there is a change from true to false to react to.
    loop->watchTelemetryReceiving();
    handle(forzaMotorsport(true));
    loop->setTelemetryReceiving(false);
    EXPECT_FALSE(loop->raceOn());
    EXPECT_EQ(autoStop.armedFor, 120s);
    EXPECT_THAT(receivingChanges, ElementsAre(true, false, true, false));
}

TEST_F(DatagramLoopTest, LiveInputsTakeOnlyUsableValues) {
    pmr.snapshot.clutch = 40.0;
    pmr.snapshot.steering = -12.0;
    pmr.snapshot.power = 250.0;
    pmr.snapshot.maxRpm = 9000.0;
    handle(pmr.datagram());
    // Values that are not finite are skipped and the earlier ones stay. 100 rpm is finite but is
    // refused too, so the maximum remains 9000.
    pmr.snapshot.clutch = std::numeric_limits<double>::quiet_NaN();
    pmr.snapshot.steering = std::numeric_limits<double>::infinity();
    pmr.snapshot.power = std::numeric_limits<double>::quiet_NaN();
    pmr.snapshot.maxRpm = 100.0;
    handle(pmr.datagram());
    EXPECT_EQ(loop->liveClutch(), 40.0);
    EXPECT_EQ(loop->liveSteering(), -12.0);
    EXPECT_EQ(live.livePower, 250.0);
    EXPECT_EQ(loop->liveMaxRpm(), 9000.0);
}

// Enters below the decoding step with ready frames. The current frame becomes the previous one
// before the new one is stored, and the handler is still found by the frame's game id. The log
// shows no session switch on this path.
TEST_F(DatagramLoopTest, ProcessTelemetryKeepsTheFrameBefore) {
    TelemetryFrame first{.gameId = GameId::lmu, .lapNumber = 1};
    TelemetryFrame second{.gameId = GameId::lmu, .lapNumber = 2};
    loop->processTelemetry({}, first);
    loop->processTelemetry({}, second);
    EXPECT_EQ(loop->currentFrame(), second);
    EXPECT_EQ(loop->previousFrame(), first);
    EXPECT_THAT(calls.calls, ElementsAre("lmu", "lmu"));
}

} // namespace
} // namespace halvex::live
