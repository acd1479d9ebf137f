#include "app/live/auto_detector.h"
#include "app/live/telemetry_source.h"
#include "live_engine_test_support.h"
#include "support/f1_datagram.h"
#include "support/forza_datagram.h"
#include "support/pmr_datagram.h"
#include "support/recording_source_ports.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::GameConnectionSettings;
using model::GameId;
using testing::LiveEngineTest;

constexpr const char* kPmrGroup = "224.0.0.150";

std::vector<std::uint8_t> f1CarTelemetry() {
    telemetry::test::F1Header header;
    header.packetId = 6;
    return telemetry::test::F1Datagram::perCar(header, telemetry::test::kTelemetryStride, 3).fillPattern();
}

// Every game on a port of its own (the test's), Project Motor Racing on its
// multicast group joined on the loopback interface.
class AutoDetectorTest : public LiveEngineTest {
protected:
    AutoDetectorTest() {
        storeSettings(GameConnectionSettings{GameId::f125, f1Port, std::nullopt, false, true, std::nullopt});
        storeSettings(GameConnectionSettings{GameId::projectMotorRacing, pmrPort, std::string(kPmrGroup),
                                             true, true, std::nullopt});
        storeSettings(
            GameConnectionSettings{GameId::forzaHorizon5, fh5Port, std::nullopt, false, true, std::nullopt});
        groupSender.bind(QHostAddress(QHostAddress::AnyIPv4), 0);
        groupSender.setMulticastInterface(testing::loopbackInterface());
        groupSender.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    }

    DataController& makeEngine(LiveNeighbours neighbours = {}) {
        DataController::Dependencies deps;
        deps.live.neighbours = neighbours;
        deps.live.listenOnEveryPort = true;
        deps.live.multicastInterface = testing::loopbackInterface();
        return makeController(std::move(deps));
    }
    AutoDetector& detector() { return *engine().autoDetector(); }
    TelemetrySource& source() { return engine().source(); }

    void sendToGroup(const std::vector<std::uint8_t>& datagram) {
        const QByteArray bytes(reinterpret_cast<const char*>(datagram.data()),
                               static_cast<qsizetype>(datagram.size()));
        groupSender.writeDatagram(bytes, QHostAddress(QString::fromLatin1(kPmrGroup)), pmrPort);
    }
    bool becomes(GameId game) {
        return testing::waitFor([&] { return engine().connection().activeGame() == game; });
    }

    quint16 f1Port = testing::freeUdpPort();
    quint16 pmrPort = testing::freeUdpPort();
    quint16 fh5Port = testing::freeUdpPort();
    QUdpSocket groupSender;
};

TEST_F(AutoDetectorTest, ThreeSocketsByDefaultAndTheFirstGameThatSendsBecomesActiveAndStored) {
    makeEngine();
    startUp();
    ASSERT_TRUE(detector().listening());
    EXPECT_EQ(source().telemetrySocket(), nullptr);
    // No Forza Horizon 5 for a user without beta access.
    EXPECT_EQ(detector().listenedPorts(), (std::map<GameId, quint16>{{GameId::forzaMotorsport, gamePort},
                                                                     {GameId::f125, f1Port},
                                                                     {GameId::projectMotorRacing, pmrPort}}));
    EXPECT_EQ(detector().socketCount(), 3u);

    send(f1CarTelemetry(), f1Port);
    ASSERT_TRUE(becomes(GameId::f125));
    EXPECT_EQ(prefs.activeConnectionGameId(), "f125");
    EXPECT_EQ(detector().lastAutoDetectedGame(), GameId::f125);
    EXPECT_FALSE(detector().listening());
    EXPECT_EQ(source().boundPort(), f1Port);

    // The game goes quiet: after the time-out every port listens again, and
    // Project Motor Racing on its group takes over.
    clock->advance(TelemetrySource::kInactivityTimeout);
    ASSERT_TRUE(detector().listening());
    sendToGroup(halvex::testing::pmrParticipant());
    ASSERT_TRUE(becomes(GameId::projectMotorRacing));
    EXPECT_EQ(prefs.activeConnectionGameId(), "projectMotorRacing");
    EXPECT_EQ(source().boundPort(), pmrPort);
    EXPECT_TRUE(engine().loop().listeningToPmrPort());
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(AutoDetectorTest, DatagramsNoAdapterTakesOrOfAGameTheUserMayNotUseLeaveItListening) {
    // Forza Horizon 5 shares Forza Motorsport's port; without beta access its
    // datagram reaches the Forza Motorsport socket and only prints the gate line.
    storeSettings(
        GameConnectionSettings{GameId::forzaHorizon5, gamePort, std::nullopt, false, true, std::nullopt});
    makeEngine();
    startUp();
    // The gate line printed at the start is quiet for 5 s.
    clock->advance(5s);
    send(halvex::testing::forzaHorizonDatagram());
    send(std::vector<std::uint8_t>(17, 0xEE), f1Port);
    ASSERT_TRUE(testing::waitFor([&] {
        for (const auto& l : messages.lines) {
            if (l.find("handleAutoDetectPacket") != std::string::npos) {
                return true;
            }
        }
        return false;
    }));
    // The last of the three datagrams is detected: the others changed nothing.
    send(halvex::testing::forzaMotorsportDatagram());
    ASSERT_TRUE(testing::waitFor([&] { return !detector().listening(); }));
    EXPECT_EQ(engine().connection().activeGame(), GameId::forzaMotorsport);
    EXPECT_EQ(detector().lastAutoDetectedGame(), GameId::forzaMotorsport);
    EXPECT_EQ(source().boundPort(), gamePort);
}

TEST_F(AutoDetectorTest, ABetaUserSharesThePortOfBothForzaGamesAndPmrOnAnotherGamesPortIsRecognised) {
    storeSettings(
        GameConnectionSettings{GameId::forzaHorizon5, gamePort, std::nullopt, false, true, std::nullopt});
    storeSettings(GameConnectionSettings{GameId::projectMotorRacing, gamePort, std::nullopt, false, true,
                                         std::nullopt});
    makeEngine();
    model::HXUser user;
    user.betaTester = true;
    controller->setCurrentUser(user);
    startUp();
    EXPECT_EQ(detector().socketCount(), 2u);
    EXPECT_EQ(detector().listenedPorts().at(GameId::forzaHorizon5), gamePort);
    EXPECT_TRUE(messages.contains("[AutoDetect] Reusing port " + std::to_string(gamePort) +
                                  " socket for projectMotorRacing"));

    send(halvex::testing::pmrParticipant());
    ASSERT_TRUE(becomes(GameId::projectMotorRacing));
}

TEST_F(AutoDetectorTest, WithoutAnySocketTheActiveGamesOwnSocketOpens) {
    std::vector<std::unique_ptr<QUdpSocket>> blockers;
    for (const quint16 port : {gamePort, f1Port, pmrPort}) {
        auto blocker = std::make_unique<QUdpSocket>();
        ASSERT_TRUE(
            blocker->bind(QHostAddress(QHostAddress::AnyIPv4), port, QAbstractSocket::DontShareAddress));
        blockers.push_back(std::move(blocker));
    }
    makeEngine();
    startUp();
    EXPECT_FALSE(detector().listening());
    EXPECT_TRUE(messages.contains("[AutoDetect] No sockets created, falling back to active game"));
    // The active game's socket cannot be bound either: the retry listens
    // on every port again once they are free.
    EXPECT_EQ(source().telemetrySocket(), nullptr);
    blockers.clear();
    clock->advance(TelemetrySource::kRetryAfterBindFailure);
    EXPECT_TRUE(detector().listening());
}

struct SwitchCase {
    const char* name;
    bool autoDetect;
    bool recording;
    GameId game;
    bool switches;
};

class AutoDetectSwitchTest : public AutoDetectorTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(AutoDetectSwitchTest, ADatagramOfAnotherGameOnTheSingleSocketSwitchesOnlyWhenAllowed) {
    const SwitchCase c = GetParam();
    halvex::testing::CallLog calls;
    halvex::testing::RecordingRecorder recorder{calls};
    recorder.recording = c.recording;
    recorder.recordingGame = GameId::forzaMotorsport;
    prefs.setAutoDetectGame(c.autoDetect);
    makeEngine({.recorder = &recorder});
    startUp();
    detector().setLastAutoDetectedGame(GameId::f125);
    detector().handleAutoDetectGame(c.game);
    EXPECT_EQ(engine().connection().activeGame(), c.switches ? c.game : GameId::forzaMotorsport);
    EXPECT_EQ(prefs.activeConnectionGameId(),
              c.switches ? std::string(model::enumName(c.game)) : "forzaMotorsport");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoDetectSwitchTest,
    ::testing::Values(SwitchCase{"another_game", true, false, GameId::projectMotorRacing, true},
                      SwitchCase{"auto_detection_off", false, false, GameId::projectMotorRacing, false},
                      SwitchCase{"while_recording", true, true, GameId::projectMotorRacing, false},
                      SwitchCase{"the_game_chosen_last", true, false, GameId::f125, false},
                      SwitchCase{"no_beta_access", true, false, GameId::forzaHorizon5, false},
                      SwitchCase{"the_active_game", true, false, GameId::forzaMotorsport, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AutoDetectorTest, WhileRecordingADatagramOfAnotherGameOnAnAutoDetectSocketIsIgnored) {
    halvex::testing::CallLog calls;
    halvex::testing::RecordingRecorder recorder{calls};
    recorder.recording = true;
    recorder.recordingGame = GameId::forzaMotorsport;
    makeEngine({.recorder = &recorder});
    startUp();
    ASSERT_TRUE(detector().listening());
    sendToGroup(halvex::testing::pmrParticipant());
    send(f1CarTelemetry(), f1Port);
    // The recording's own game is still heard.
    send(halvex::testing::forzaMotorsportDatagram());
    ASSERT_TRUE(testing::waitFor([&] { return !detector().listening(); }));
    EXPECT_EQ(engine().connection().activeGame(), GameId::forzaMotorsport);
    EXPECT_EQ(source().boundPort(), gamePort);
}

// A recording started before any game sent has no game yet: the first game
// heard becomes the active one, as without a recording.
TEST_F(AutoDetectorTest, ARecordingWithoutAGameYetTakesTheFirstGameHeard) {
    halvex::testing::CallLog calls;
    halvex::testing::RecordingRecorder recorder{calls};
    recorder.recording = true;
    makeEngine({.recorder = &recorder});
    startUp();
    ASSERT_TRUE(detector().listening());
    send(f1CarTelemetry(), f1Port);
    ASSERT_TRUE(becomes(GameId::f125));
    EXPECT_EQ(source().boundPort(), f1Port);
    // The game's next datagram reaches the game's own socket.
    send(f1CarTelemetry(), f1Port);
    EXPECT_TRUE(testing::waitFor([&] { return controller->telemetryReceiving(); }));
}

// The recorded game's stream ends: the recording stops the set time after
// the silence began, whatever restarts of the socket came between, with
// automatic detection on and off. The game started again afterwards, from a
// new source port, is heard.
class AutoStopTest : public AutoDetectorTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AutoStopTest, ARecordingStopsTheSetTimeAfterItsStreamEnded) {
    halvex::testing::CallLog calls;
    halvex::testing::RecordingRecorder recorder{calls};
    recorder.recording = true;
    recorder.recordingGame = GameId::forzaMotorsport;
    prefs.setAutoDetectGame(GetParam());
    prefs.setAutoStopRecordingTime(model::AutoStopRecordingTime::oneMinute);
    makeEngine({.recorder = &recorder});
    startUp();
    // The game streams from `from`: with automatic detection listening, the
    // first datagram detects the game and the next reaches its socket.
    const auto stream = [&](QUdpSocket& from) {
        const auto datagram = halvex::testing::forzaMotorsportDatagram();
        const auto sendOne = [&] {
            from.writeDatagram(reinterpret_cast<const char*>(datagram.data()),
                               static_cast<qint64>(datagram.size()), QHostAddress(QHostAddress::LocalHost),
                               gamePort);
        };
        sendOne();
        if (GetParam()) {
            ASSERT_TRUE(testing::waitFor([&] { return !detector().listening(); }));
            sendOne();
        }
        ASSERT_TRUE(testing::waitFor([&] { return controller->telemetryReceiving(); }));
    };
    stream(sender);

    // 5 s of silence: the socket restarts and the auto-stop is armed; the
    // restarts that follow leave it armed.
    clock->advance(TelemetrySource::kInactivityTimeout);
    EXPECT_FALSE(controller->telemetryReceiving());
    for (int s = 0; s < 59; ++s) {
        clock->advance(1s);
    }
    clock->advance(999ms);
    EXPECT_FALSE(calls.contains("stopRecording"));
    EXPECT_TRUE(recorder.recording);
    clock->advance(1ms);
    EXPECT_TRUE(calls.contains("stopRecording"));
    EXPECT_FALSE(recorder.recording);

    QUdpSocket restarted;
    ASSERT_TRUE(restarted.bind(QHostAddress(QHostAddress::LocalHost), 0));
    ASSERT_NE(restarted.localPort(), sender.localPort());
    const auto handled = engine().loop().lastTelemetryAt();
    stream(restarted);
    EXPECT_NE(engine().loop().lastTelemetryAt(), handled);
}

INSTANTIATE_TEST_SUITE_P(AutoDetection, AutoStopTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? std::string("on") : std::string("off"); });

} // namespace
} // namespace halvex::app
