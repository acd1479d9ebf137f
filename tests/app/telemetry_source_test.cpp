/*
 * Drives the telemetry source through a whole controller, with datagrams sent to its UDP port and
 * a manual clock in place of real time. A test builds the engine, calls startUp, feeds it and then
 * moves the clock in steps that stop 1 ms short of a deadline and then reach it. Socket reads
 * still happen in real time, so waitFor has to see a datagram handled before the clock moves on.
 * Results are read from the source's socket and throttle, the recorded crash reports and the
 * frames that reach the lap.
 */
#include "app/live/telemetry_source.h"
#include "live_engine_test_support.h"
#include "model/byte_reader.h"
#include "support/fake_telemetry_adapter.h"
#include "support/forza_datagram.h"
#include "support/recording_source_ports.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::GameConnectionSettings;
using model::GameId;
using testing::LiveEngineTest;

// Counts starts and stops in place of real polling, so a restart of a game without a socket shows
// up as one more start.
struct RecordingLmuPoll final : LmuPoll {
    void startPoll() override { ++starts; }
    void stopPoll() override { ++stops; }
    void cancelTimers() override {}
    int starts = 0;
    int stops = 0;
};

class TelemetrySourceTest : public LiveEngineTest {
protected:
    // Passes the neighbours on to the controller's dependencies; with the default argument they
    // stay value-initialised, which is enough for the tests that use the socket.
    DataController& makeEngine(LiveNeighbours neighbours = {}) {
        DataController::Dependencies deps;
        deps.live.neighbours = neighbours;
        return makeController(std::move(deps));
    }
    TelemetrySource& source() { return engine().source(); }

    RecordingLmuPoll poll;
};

TEST_F(TelemetrySourceTest, SilenceRestartsTheSocketEveryFiveSeconds) {
    makeEngine();
    startUp();
    // One handled datagram puts the source in the receiving state, so the first pass of the loop
    // below can see that state end.
    send(halvex::testing::forzaMotorsportDatagram());
    ASSERT_TRUE(testing::waitFor([&] { return controller->telemetryReceiving(); }));

    // The second and third passes begin with telemetryReceiving already false and no new datagram.
    // They show that a fresh socket which hears nothing is replaced after another 5 s, not just
    // the one that went silent.
    for (int i = 0; i < 3; ++i) {
        auto* before = source().telemetrySocket();
        clock->advance(4999ms);
        EXPECT_EQ(source().telemetrySocket(), before);
        clock->advance(1ms);
        EXPECT_FALSE(controller->telemetryReceiving());
        EXPECT_NE(source().telemetrySocket(), before);
        EXPECT_EQ(source().boundPort(), gamePort);
        // The restart made by the time-out is entered in the throttle too, stamped with the manual
        // clock's present time.
        EXPECT_EQ(source().restartThrottle().lastRestartAt(), clock->now());
    }
    // Silence is an ordinary state, such as a game that is not running, so three restarts leave no
    // message and no exception behind.
    EXPECT_TRUE(reporter->messages().empty());
    EXPECT_TRUE(reporter->exceptions().empty());

    // The new socket hears the game.
    send(halvex::testing::forzaMotorsportDatagram());
    EXPECT_TRUE(testing::waitFor([&] { return controller->telemetryReceiving(); }));
}

TEST_F(TelemetrySourceTest, EachReadEventPushesTheSilenceBackToFiveSecondsFromIt) {
    makeEngine();
    startUp();
    send(halvex::testing::forzaMotorsportDatagram());
    ASSERT_TRUE(testing::waitFor([&] { return controller->telemetryReceiving(); }));
    auto* opened = source().telemetrySocket();

    // Heard again 4 s in and 8 s in: the time-out counts from the last one.
    for (int i = 0; i < 2; ++i) {
        clock->advance(4s);
        // The receiving flag is already true here and cannot tell whether the new datagram was
        // read. The handling time can: the clock has moved 4 s since the last one, so the value
        // must change once the datagram is processed.
        const auto handled = engine().loop().lastTelemetryAt();
        send(halvex::testing::forzaMotorsportDatagram());
        ASSERT_TRUE(testing::waitFor([&] { return engine().loop().lastTelemetryAt() != handled; }));
    }
    // By now 4 + 4 + 4.999 = 12.999 s have passed since the first datagram. A time-out counted
    // from the opening, or from the first read, would have replaced the socket long before.
    clock->advance(4999ms);
    EXPECT_EQ(source().telemetrySocket(), opened);
    EXPECT_TRUE(controller->telemetryReceiving());
    clock->advance(1ms);
    EXPECT_FALSE(controller->telemetryReceiving());
    EXPECT_NE(source().telemetrySocket(), opened);
}

TEST_F(TelemetrySourceTest, QuickRestartsWaitTwoToTenSecondsThenPause) {
    // Le Mans Ultimate has no socket, so no inactivity time-out mixes in.
    prefs.setActiveConnectionGameId("lmu");
    makeEngine({.lmuPoll = &poll});
    model::HXUser user;
    user.featureBetaTester = true;
    controller->setCurrentUser(user);
    startUp();
    ASSERT_EQ(poll.starts, 1);

    // The first request after startup is carried out at once, taking the starts from 1 to 2; the
    // waits begin with the next one.
    engine().restartTelemetry();
    ASSERT_EQ(poll.starts, 2);
    // Each request comes 1 s after the previous restart and waits 2 s times the attempt number.
    // For attempt 3 that is 6 s: starts stays at 4 until 5.999 s and becomes 5 at 6 s. After
    // attempt 5, which waits 10 s, starts is 7.
    for (int attempt = 1; attempt <= 5; ++attempt) {
        clock->advance(1s);
        engine().restartTelemetry();
        const auto wait = std::chrono::milliseconds(std::chrono::seconds(2 * attempt));
        clock->advance(wait - 1ms);
        EXPECT_EQ(poll.starts, 1 + attempt) << "attempt " << attempt;
        clock->advance(1ms);
        EXPECT_EQ(poll.starts, 2 + attempt) << "attempt " << attempt;
    }

    // The sixth quick request goes over the limit: it leaves one warning and a pause of 10 s. The
    // restart still comes at the end of the pause, taking starts from 7 to 8, and the attempt
    // count goes back to 0.
    clock->advance(1s);
    engine().restartTelemetry();
    ASSERT_EQ(reporter->messages().size(), 1u);
    EXPECT_EQ(reporter->messages()[0].message, "Too many telemetry restart attempts (6)");
    EXPECT_EQ(reporter->messages()[0].level, model::CrashLevel::warning);
    clock->advance(10s - 1ms);
    EXPECT_EQ(poll.starts, 7);
    clock->advance(1ms);
    EXPECT_EQ(poll.starts, 8);
    EXPECT_EQ(source().restartThrottle().attempts(), 0);
}

TEST_F(TelemetrySourceTest, PortInUseIsReportedAndRetried) {
    // DontShareAddress keeps the port exclusive, so the engine's own bind has to fail while this
    // socket lives.
    auto blocker = std::make_unique<QUdpSocket>();
    ASSERT_TRUE(
        blocker->bind(QHostAddress(QHostAddress::AnyIPv4), gamePort, QAbstractSocket::DontShareAddress));
    makeEngine();
    startUp();
    EXPECT_EQ(source().telemetrySocket(), nullptr);
    ASSERT_EQ(reporter->exceptions().size(), 1u);
    EXPECT_THAT(reporter->exceptions()[0].what, ::testing::StartsWith("Failed to create UDP socket: "));

    // The retry comes without any datagram or request. It fails as well and is reported again,
    // which makes two exceptions.
    clock->advance(5s);
    EXPECT_EQ(source().telemetrySocket(), nullptr);
    EXPECT_EQ(reporter->exceptions().size(), 2u);

    // Destroying the blocker frees the port before the next retry. That retry binds, so the
    // exception count stays at 2.
    blocker.reset();
    clock->advance(5s);
    EXPECT_EQ(source().boundPort(), gamePort);
    EXPECT_EQ(reporter->exceptions().size(), 2u);
}

TEST_F(TelemetrySourceTest, MulticastSocketHearsOnlyProjectMotorRacing) {
    const quint16 pmrPort = testing::freeUdpPort();
    storeSettings(GameConnectionSettings{GameId::projectMotorRacing, pmrPort, std::string("239.255.77.77"),
                                         true, true, std::nullopt});
    prefs.setActiveConnectionGameId("projectMotorRacing");
    prefs.setAutoDetectGame(false);

    DataController::Dependencies deps;
    auto pmr = std::make_unique<halvex::testing::FakeTelemetryAdapter>(GameId::projectMotorRacing);
    // Ownership of the adapter moves into the dependencies below. This raw pointer stays to set up
    // its data and to read its reset count after close, so the adapter has to outlive the close
    // call.
    auto* fake = pmr.get();
    fake->snapshot.speed = 77.0;
    // One opponent and one player car, in that order, so that the overlay bytes checked below can
    // tell the two entries apart.
    fake->radar = {{.lateral = 3.0,
                    .longitudinal = -8.0,
                    .isPlayer = false,
                    .relativeHeading = 0.1,
                    .participantId = 5,
                    .length = 4.6,
                    .width = 1.9},
                   {.lateral = 0.0,
                    .longitudinal = 0.0,
                    .isPlayer = true,
                    .relativeHeading = 0.0,
                    .participantId = 1,
                    .length = 4.4,
                    .width = 1.8}};
    deps.live.extraAdapters.push_back(std::move(pmr));
    // The same object is both in the adapter list and named as the PMR adapter; two separate fakes
    // would split the decoding from the checks.
    deps.live.pmr = fake;
    deps.live.multicastInterface = testing::loopbackInterface();
    makeController(std::move(deps));
    startUp();
    ASSERT_EQ(source().boundPort(), pmrPort);
    EXPECT_TRUE(engine().loop().listeningToPmrPort());
    // The group is joined on the loopback interface.
    EXPECT_EQ(reporter->exceptions().size(), 0u);

    // A datagram of another game goes first. The log line is awaited before the valid one is sent,
    // so the first overlay message can only stem from the second datagram.
    send(halvex::testing::forzaMotorsportDatagram(), pmrPort);
    EXPECT_TRUE(testing::waitFor([&] {
        return messages.contains("[Telemetry] Dropping packet (331 bytes) that failed PMR validation while "
                                 "listening to PMR port.");
    }));
    send(fake->datagram(), pmrPort);
    ASSERT_TRUE(overlayInbox.waitForCount(1));
    const auto& overlay = overlayInbox.received[0];
    ASSERT_EQ(overlay.size(), 521u);
    const model::ByteReader r(overlay);
    // The values come from the fake: speed 77.0 at offset 40 and two radar cars at offset 290. The
    // cars follow from 291 in steps of 23 bytes, the first with its lateral 3.0. In the second,
    // byte 8 (offset 291 + 23 + 8 = 322) is 1 for the player.
    EXPECT_EQ(r.i32(100), 3);
    EXPECT_EQ(r.f64(40), 77.0);
    EXPECT_EQ(r.u8(290), 2);
    EXPECT_EQ(r.f32(291), 3.0f);
    EXPECT_EQ(r.u8(291 + 23 + 8), 1);
    // Its frame went through the game's handler into the live core.
    EXPECT_EQ(framesInLap(), 1u);

    // Closing the socket forgets the adapter's decoding state.
    controller->close();
    EXPECT_EQ(fake->resets, 1);
}

TEST_F(TelemetrySourceTest, EveryDatagramOfABurstIsHandled) {
    makeEngine();
    startUp();
    constexpr int kBurst = 50;
    halvex::testing::ForzaDatagram d;
    for (int i = 0; i < kBurst; ++i) {
        // The race time numbers the datagrams 0 to 49, so a lost, repeated or swapped one shows up
        // in the samples.
        d.currentRaceTime = static_cast<float>(i);
        send(halvex::testing::forzaMotorsportDatagram(d));
    }
    // The assertion stops the test if fewer frames arrive, before the loop below indexes the
    // samples.
    ASSERT_TRUE(testing::waitFor([&] { return framesInLap() == kBurst; }));
    const auto& markers = engine().core().state().lap.lapTelemetrySamples;
    for (int i = 0; i < kBurst; ++i) {
        EXPECT_EQ(markers[static_cast<std::size_t>(i)].raceTime, static_cast<double>(i));
    }
}

TEST_F(TelemetrySourceTest, CloseReleasesSocketsAndTimers) {
    makeEngine();
    startUp();
    send(halvex::testing::forzaMotorsportDatagram());
    ASSERT_TRUE(testing::waitFor([&] { return controller->telemetryReceiving(); }));
    // Closing happens while telemetry is flowing, when the silence time-out is still pending; a
    // timer left behind would show in activeTimers.
    controller->close();
    EXPECT_EQ(source().telemetrySocket(), nullptr);
    EXPECT_FALSE(engine().overlay().hasSendSocket());
    EXPECT_EQ(clock->activeTimers(), 0u);
}

} // namespace
} // namespace halvex::app
