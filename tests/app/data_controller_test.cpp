/*
 * Runs the controller and its live engine with real loopback sockets and a hand-moved clock, and
 * checks what comes out for what a game sends. A test sets preferences, builds the engine, calls
 * startUp, sends a datagram to gamePort and reads the answer from overlayInbox. Expected bytes
 * come from separate adapters and a separate datagram builder, so the engine is not compared with
 * itself. The other tests cover start-up order, the overlay's rate limit, silence, game switching
 * and refused ports. Timed steps happen only when a test advances the clock, while socket traffic
 * has to be waited for.
 */
#include "app/controllers/data_controller.h"
#include "live/f1_adapter_facts.h"
#include "live/overlay_datagram.h"
#include "live_engine_test_support.h"
#include "model/byte_reader.h"
#include "support/f1_fixtures.h"
#include "support/fake_telemetry_adapter.h"
#include "support/forza_datagram.h"
#include "support/recording_source_ports.h"
#include "telemetry/f1/f1_telemetry_adapter.h"
#include "telemetry/forza/forza_horizon_telemetry_adapter.h"
#include "telemetry/forza/forza_telemetry_adapter.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::ByteReader;
using model::GameConnectionSettings;
using model::GameId;
using telemetry::TelemetryOverlaySnapshot;
using ::testing::ElementsAre;
using testing::LiveEngineTest;

// A car 100 m into the race: still in the first sector, so that the live
// core's values that the overlay datagram carries stay at their start.
halvex::testing::ForzaDatagram forzaFields(float metresPerSecond) {
    // Only speed and distance are set; the other fields keep the defaults of ForzaDatagram, which
    // is where the rpm 6123.75 and gear 4 expected further down come from.
    halvex::testing::ForzaDatagram d;
    d.speed = metresPerSecond;
    d.distanceTraveled = 100.0f;
    return d;
}

// The speed is already in mph here, unlike the Forza fields in metres per second, so 186.5 must
// arrive unconverted. Values such as 186.5 and 11234.0 are exact in binary, which lets tests
// compare them for equality.
TelemetryOverlaySnapshot f1Snapshot() {
    TelemetryOverlaySnapshot s;
    s.speed = 186.5;
    s.rpm = 11234.0;
    s.gear = 7;
    s.accel = 100.0;
    s.brake = 0.0;
    s.trackOrdinal = 10;
    s.carOrdinal = 3;
    s.lapNumber = 12;
    s.racePosition = 4;
    s.currentRaceTime = 1534.25;
    s.currentLap = 61.5;
    s.lastLap = 92.75;
    s.fuel = 31.5;
    s.isRaceOn = true;
    s.currentSector = 2;
    s.gameSectorTimes = {28.5, 0.0, 0.0};
    return s;
}

// The engine with a stand-in F1 25 adapter in place of its own, which answers
// with the snapshot the test sets, so that any value reaches the 314-byte datagram.
class DataControllerTest : public LiveEngineTest {
protected:
    // The fake adapter is owned by extraAdapters and also named as the F1 source in live.f1, so
    // both paths lead to the same object. Neighbours left out stay at their defaults. Call it
    // before any use of f1Adapter, which is null until then.
    DataController& makeEngine(LiveNeighbours neighbours = {}) {
        DataController::Dependencies deps;
        auto f1 = std::make_unique<halvex::testing::FakeTelemetryAdapter>(GameId::f125);
        // Taken before the move below, so that tests can change the snapshot while the engine owns
        // the adapter.
        f1Adapter = f1.get();
        f1Adapter->snapshot = f1Snapshot();
        f1Adapter->frame.speed = 186.5;
        // These values do not travel in the snapshot; they fill the end of the datagram and set
        // the engine's race facts, such as 58 total laps.
        f1Adapter->f1 = {.totalLaps = 58,
                         .sessionType = 10,
                         .visualTyreCompound = 16,
                         .trackLengthMeters = 5412.0,
                         .pitStatus = 0};
        deps.live.extraAdapters.push_back(std::move(f1));
        deps.live.f1 = f1Adapter;
        deps.live.neighbours = neighbours;
        return makeController(std::move(deps));
    }

    // The datagram a game sends and the overlay datagram that must come of it.
    struct Exchange {
        std::vector<std::uint8_t> sent;
        std::vector<std::uint8_t> overlay;
    };
    // Works out the expected overlay bytes on a path of its own. For Forza, a fresh reference
    // adapter reads the same bytes; having no history, it matches the engine only for the first
    // datagram of a test. For F1, the fake's own snapshot and values go through the builder, so
    // makeEngine must have run.
    Exchange exchangeFor(GameId game) {
        live::OverlayDatagramBuilder builder({}, reporter);
        live::OverlayDatagramContext context{.game = game};
        switch (game) {
        case GameId::forzaMotorsport: {
            const auto sent = halvex::testing::forzaMotorsportDatagram(forzaFields(41.5f));
            telemetry::StatefulForzaTelemetryAdapter reference{telemetry::catalogTrackLookup()};
            return {sent, builder.build(reference.buildOverlaySnapshot(sent), context)};
        }
        case GameId::forzaHorizon5: {
            const auto sent = halvex::testing::forzaHorizonDatagram(forzaFields(52.25f));
            telemetry::StatefulForzaHorizonTelemetryAdapter reference{telemetry::catalogTrackLookup()};
            return {sent, builder.build(reference.buildOverlaySnapshot(sent), context)};
        }
        case GameId::f125:
            context.f1 = f1Adapter->f1;
            return {f1Adapter->datagram(), builder.build(f1Adapter->snapshot, context)};
        case GameId::projectMotorRacing:
        case GameId::lmu:
            break;
        }
        // ADD_FAILURE marks the test as failed but does not leave the function, so an empty
        // exchange is still returned. A game added to the parameter list needs its own case above.
        ADD_FAILURE() << "no exchange for " << model::enumName(game);
        return {};
    }

    // Handed to the recorder by reference, so tests can check the order of its calls as well as
    // their number.
    halvex::testing::CallLog calls;
    halvex::testing::FakeTelemetryAdapter* f1Adapter = nullptr;
};

struct LoopbackCase {
    GameId game;
    std::size_t length;
    double speedMph; // what the game sent, in the frame's unit
    double rpm;
    std::int32_t gear;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LoopbackCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const LoopbackCase& c, std::ostream* os) {
    *os << model::enumName(c.game);
}

class GameToOverlay : public DataControllerTest, public ::testing::WithParamInterface<LoopbackCase> {};

// The set-up is the same for each case and the datagram goes to the same gamePort, so the game id
// in the answer can differ only because of what was sent.
TEST_P(GameToOverlay, DatagramOnTheGamePortReachesTheOverlay) {
    const auto& c = GetParam();
    makeEngine();
    model::HXUser betaTester;
    betaTester.betaTester = true;
    controller->setCurrentUser(betaTester);
    QSignalSpy receiving(controller.get(), &DataController::telemetryReceivingChanged);
    startUp();
    ASSERT_EQ(engine().source().boundPort(), gamePort);

    const auto exchange = exchangeFor(c.game);
    send(exchange.sent);
    ASSERT_TRUE(overlayInbox.waitForCount(1));

    const auto& overlay = overlayInbox.received[0];
    // An ASSERT, because the fixed offsets read below mean nothing in a datagram of another
    // length.
    ASSERT_EQ(overlay.size(), c.length);
    EXPECT_EQ(overlay, exchange.overlay);
    const ByteReader r(overlay);
    // Offset 100 holds the game as its position in the GameId enum, so reordering that enum would
    // change what the overlay receives.
    EXPECT_EQ(r.i32(100), static_cast<std::int32_t>(model::enumIndex(c.game)));
    // Forza sends metres per second and the overlay gets mph: 41.5 * 2.237 = 92.8355. The small
    // tolerance covers rounding, while the rpm is passed through and compared exactly.
    EXPECT_NEAR(r.f64(40).value_or(0.0), c.speedMph, 1e-4);
    EXPECT_EQ(r.f64(16), c.rpm);
    EXPECT_EQ(r.i32(48), c.gear);
    EXPECT_TRUE(controller->telemetryReceiving());
    EXPECT_TRUE(controller->raceOn());
    // One change only, from not receiving to receiving.
    EXPECT_EQ(receiving.count(), 1);
    EXPECT_EQ(controller->lastRawPacket(), exchange.sent);
}

// The last argument names each case after its game; GoogleTest accepts only letters, digits and
// underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(
    Games, GameToOverlay,
    ::testing::Values(LoopbackCase{GameId::forzaMotorsport, 290, 41.5 * 2.237, 6123.75, 4},
                      LoopbackCase{GameId::forzaHorizon5, 290, 52.25 * 2.237, 6123.75, 4},
                      LoopbackCase{GameId::f125, 314, 186.5, 11234.0, 7}),
    [](const auto& p) { return std::string(model::enumName(p.param.game)); });

// The engine's own F1 25 adapter on a car-telemetry packet the game sent.
TEST_F(LiveEngineTest, RealF1CarTelemetryPacketReachesTheOverlay) {
    namespace f1 = telemetry::test;
    // The recorded packet comes with its decoded values, which give a second check that does not
    // depend on the adapter code.
    const auto expected = f1::readF1Expected("f1_2025_id06_actual").at("car-telemetry-data").at(0);
    const auto datagram =
        f1::realF1Datagram("f1_2025_id06_actual", f1::F1Header{.format = 2025, .packetId = 6, .player = 0});
    makeController();
    startUp();
    send(datagram);
    ASSERT_TRUE(overlayInbox.waitForCount(1));

    auto reference = telemetry::F1TelemetryAdapter::f125(telemetry::catalogF1Catalogue());
    const auto snapshot = reference.buildOverlaySnapshot(datagram);
    // The frame is built after the snapshot and before the F1 values are read, so the values in
    // the expected tail are those the adapter holds once it has taken in this packet.
    reference.buildFrame(datagram);
    live::OverlayDatagramBuilder builder({}, reporter);
    const auto golden =
        builder.build(snapshot, {.game = GameId::f125, .f1 = live::F1AdapterValues(reference).f1Values()});

    const auto& overlay = overlayInbox.received[0];
    ASSERT_EQ(overlay.size(), 314u);
    EXPECT_EQ(overlay, golden);
    const ByteReader r(overlay);
    EXPECT_EQ(r.i32(100), 2);
    // The recorded speed is in km/h and the overlay's in mph: 300 km/h would be 186.4113. The
    // tolerance allows for rounding in the conversion.
    EXPECT_NEAR(r.f64(40).value_or(0.0), expected.at("speed").get<double>() * 0.621371, 0.01);
    // The rpm field carries F1 25's displayed rpm (from the rev lights), in the golden bytes.
    EXPECT_EQ(r.i32(48), expected.at("gear").get<int>());
    EXPECT_EQ(r.f64(24), 100.0);
    EXPECT_TRUE(controller->raceOn());
}

// The F1 tail starts where the 290-byte datagram ends: three 4-byte integers at 290, 294 and 298,
// an 8-byte double at 302 and an integer at 310, 24 bytes that make 314. The same values also set
// the loop's race facts, where compound 16 becomes Soft.
TEST_F(DataControllerTest, F1TailAndRaceFactsFollowTheAdapter) {
    makeEngine();
    startUp();
    send(f1Adapter->datagram());
    ASSERT_TRUE(overlayInbox.waitForCount(1));
    const ByteReader r(overlayInbox.received[0]);
    EXPECT_EQ(r.i32(290), 58);
    EXPECT_EQ(r.i32(294), 10);
    EXPECT_EQ(r.i32(298), 16);
    EXPECT_EQ(r.f64(302), 5412.0);
    EXPECT_EQ(r.i32(310), 0);
    EXPECT_EQ(engine().loop().totalLaps(), 58);
    EXPECT_EQ(engine().loop().startingTire(), model::TireType::Soft);
}

// NaN, both infinities and 2e6 become 0, while -1e6 passes unchanged, so the accepted range
// includes that value but ends before 2e6. The changes are made on the adapter after startUp and
// before the send, since the snapshot is read when the datagram is handled.
TEST_F(DataControllerTest, UnusableValuesReachTheOverlayAsZero) {
    makeEngine();
    startUp();
    f1Adapter->snapshot.speed = std::numeric_limits<double>::quiet_NaN();
    f1Adapter->snapshot.rpm = std::numeric_limits<double>::infinity();
    f1Adapter->snapshot.brake = -std::numeric_limits<double>::infinity();
    f1Adapter->snapshot.fuel = 2e6;
    f1Adapter->snapshot.currentRaceTime = -1e6;
    // 2147483648 is one more than a 32-bit integer can hold. It has to arrive as 0 and not wrap
    // round to a negative gear.
    f1Adapter->snapshot.gear = std::int64_t{1} << 31;
    send(f1Adapter->datagram());
    ASSERT_TRUE(overlayInbox.waitForCount(1));
    const ByteReader r(overlayInbox.received[0]);
    EXPECT_EQ(r.f64(40), 0.0);
    EXPECT_EQ(r.f64(16), 0.0);
    EXPECT_EQ(r.f64(32), 0.0);
    EXPECT_EQ(r.f64(136), 0.0);
    EXPECT_EQ(r.f64(120), -1e6);
    EXPECT_EQ(r.i32(48), 0);
}

class OverlayThrottleLoopback : public DataControllerTest {
protected:
    void sendSpeed(float metresPerSecond) {
        send(halvex::testing::forzaMotorsportDatagram(forzaFields(metresPerSecond)));
    }
    // The speeds of the overlay datagrams received, in m/s as sent.
    std::vector<double> receivedSpeeds() const {
        std::vector<double> speeds;
        for (const auto& d : overlayInbox.received) {
            // Undoes the mph conversion and rounds: 3 m/s arrives as 6.711 and comes back as 3.
            // This works only for whole speeds, which is why the tests send 1, 2, 3 and 4.
            speeds.push_back(std::round(ByteReader(d).f64(40).value_or(0.0) / 2.237));
        }
        return speeds;
    }
    // Waits for all three frames before the caller moves the clock. The first overlay datagram
    // alone proves only that the first was handled; with the clock moved then, 2 could be sent
    // instead of 3. A failed ASSERT here leaves only this helper, not the test.
    void burstOfThree() {
        sendSpeed(1.0f);
        sendSpeed(2.0f);
        sendSpeed(3.0f);
        ASSERT_TRUE(testing::waitFor([&] { return framesInLap() == 3; }));
        ASSERT_TRUE(overlayInbox.waitForCount(1));
    }

    testing::FakeOverlayProcess overlayProcess;
};

TEST_F(OverlayThrottleLoopback, BurstSendsTheFirstAndTheNewestOnly) {
    // At 30 Hz a slot lasts about 33 ms. Speed 1 goes out at once, 2 is held and replaced by 3,
    // and the first 33 ms release 3. The second 33 ms leave the slot open, so 4 goes out without
    // waiting.
    prefs.setRefreshRate(model::HXRefreshRate::hz30);
    makeEngine({.overlayProcess = &overlayProcess});
    startUp();
    burstOfThree();
    clock->advance(33ms);
    ASSERT_TRUE(overlayInbox.waitForCount(2));
    clock->advance(33ms);
    sendSpeed(4.0f);
    ASSERT_TRUE(overlayInbox.waitForCount(3));
    EXPECT_THAT(receivedSpeeds(), ElementsAre(1.0, 3.0, 4.0));
}

TEST_F(OverlayThrottleLoopback, HeldSnapshotIsDroppedWithoutAnOverlayProcess) {
    // With no overlay running, the end of the 16 ms slot sends nothing: the held 3 is dropped. The
    // next datagram finds the slot free and is sent directly, giving 1 and 4.
    overlayProcess.running = false;
    makeEngine({.overlayProcess = &overlayProcess});
    startUp();
    burstOfThree();
    clock->advance(16ms);
    sendSpeed(4.0f);
    ASSERT_TRUE(overlayInbox.waitForCount(2));
    EXPECT_THAT(receivedSpeeds(), ElementsAre(1.0, 4.0));
}

TEST_F(DataControllerTest, StartUpLoadsEverythingBeforeTheFirstSocket) {
    halvex::testing::RecordingRecorder recorder{calls};
    halvex::testing::RecordingForwarder forwarder;
    makeEngine({.recorder = &recorder, .forwarder = &forwarder});
    // Called directly because after startUp the socket is already bound, and this test needs the
    // state before that.
    controller->setupRealtimeComponents();
    EXPECT_THAT(calls.calls, ElementsAre("placeholderSession"));
    // The forwarder loads its targets during set-up but is asked to run only when the socket
    // opens, so ensures stays 0 until then.
    EXPECT_EQ(forwarder.loads, 1);
    EXPECT_EQ(engine().getConnectionSettings(GameId::forzaMotorsport).port, gamePort);
    EXPECT_TRUE(
        messages.contains("[ConnectionSettings] Loaded settings for 5 games. Active: forzaMotorsport"));
    EXPECT_EQ(engine().source().telemetrySocket(), nullptr);
    EXPECT_EQ(forwarder.ensures, 0);

    // The start is due at exactly 200 ms: nothing is bound at 199, and the last millisecond opens
    // the game socket, the forwarder and the overlay's send socket together.
    clock->advance(199ms);
    EXPECT_EQ(engine().source().telemetrySocket(), nullptr);
    clock->advance(1ms);
    EXPECT_EQ(engine().source().boundPort(), gamePort);
    EXPECT_EQ(forwarder.ensures, 1);
    EXPECT_TRUE(engine().overlay().hasSendSocket());
    EXPECT_TRUE(messages.contains("[ConnectionSettings] Starting telemetry on port " +
                                  std::to_string(gamePort) + " (game: forzaMotorsport, multicast: false)"));
}

TEST_F(DataControllerTest, SilenceAfterStartUpLowersRaceOn) {
    makeEngine();
    QSignalSpy raceOn(controller.get(), &DataController::raceOnChanged);
    startUp();
    send(halvex::testing::forzaMotorsportDatagram());
    ASSERT_TRUE(testing::waitFor([&] { return controller->raceOn(); }));
    // No real time passes; the step stands for five seconds without a datagram. raceOn therefore
    // changes twice, to true with the datagram and to false here.
    clock->advance(5s);
    EXPECT_FALSE(controller->telemetryReceiving());
    EXPECT_FALSE(controller->raceOn());
    ASSERT_EQ(raceOn.count(), 2);
    EXPECT_EQ(raceOn.at(1).at(0).toBool(), false);
}

TEST_F(DataControllerTest, SwitchingGameResetsTheSessionAndListensOnItsPort) {
    const quint16 f1Port = testing::freeUdpPort();
    // Stored before the engine is built, so that start-up loads the F1 port together with the
    // other settings.
    storeSettings(GameConnectionSettings{GameId::f125, f1Port, std::nullopt, false, true, std::nullopt});
    prefs.setAutoDetectGame(false);
    halvex::testing::RecordingRecorder recorder{calls};
    makeEngine({.recorder = &recorder});
    startUp();
    ASSERT_EQ(engine().source().boundPort(), gamePort);
    QSignalSpy game(controller.get(), &DataController::activeConnectionGameChanged);

    controller->setActiveConnectionGame(GameId::f125);
    // The first call dates from start-up; the switch adds only the reset.
    EXPECT_THAT(calls.calls, ElementsAre("placeholderSession", "resetSession"));
    EXPECT_EQ(controller->activeConnectionGameName(), "f125");
    EXPECT_EQ(game.count(), 1);
    EXPECT_EQ(engine().source().boundPort(), f1Port);
    EXPECT_EQ(prefs.activeConnectionGameId(), "f125");

    // No beta tester is set as the user in this test, so the request is ignored and F1 stays
    // active.
    controller->setActiveConnectionGame(GameId::lmu);
    EXPECT_TRUE(messages.contains("[ConnectionSettings] LMU is beta-only; ignoring switch request"));
    EXPECT_EQ(controller->activeConnectionGame(), GameId::f125);
}

TEST_F(DataControllerTest, TurningAutoDetectionOnRestartsOffDoesNot) {
    prefs.setAutoDetectGame(false);
    makeEngine();
    startUp();
    auto* first = engine().source().telemetrySocket();
    ASSERT_NE(first, nullptr);

    // The setting is already off, so this must keep the same socket object. Turning it on replaces
    // the socket even though the port ends up the same.
    controller->setAutoDetectGame(false);
    EXPECT_EQ(engine().source().telemetrySocket(), first);
    controller->setAutoDetectGame(true);
    EXPECT_TRUE(controller->autoDetectEnabled());
    EXPECT_EQ(prefs.autoDetectGame(), true);
    // Auto-detection is not part of this build: the active game's socket again.
    EXPECT_NE(engine().source().telemetrySocket(), first);
    EXPECT_EQ(engine().source().boundPort(), gamePort);
}

TEST_F(DataControllerTest, BadPortsAreRefused) {
    makeEngine();
    startUp();
    // 70000 lies above 65535, the highest UDP port; cut to 16 bits it would become 4464. The
    // update is refused as a whole, the old port stays and one exception is reported.
    EXPECT_FALSE(engine().updateConnectionSettings(
        GameId::f125, GameConnectionSettings{GameId::f125, 70000, std::nullopt, false, true, std::nullopt}));
    EXPECT_EQ(engine().getConnectionSettings(GameId::f125).port, 20777);
    EXPECT_EQ(reporter->exceptions().size(), 1u);
}

} // namespace
} // namespace halvex::app
