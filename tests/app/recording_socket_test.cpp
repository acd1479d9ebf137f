// The program's recording end to end: Forza Motorsport datagrams through the
// game socket, the handler and the recorder, lap saving and the lap writer's
// thread, into the data folder's database.

#include "app/live/headless_engine.h"
#include "live_engine_test_support.h"
#include "manual_clock.h"
#include "store/database.h"
#include "support/failing_crash_reporter.h"
#include "support/forza_datagram.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"
#include "telemetry/track_lookup.h"

#include <QSignalSpy>
#include <QUdpSocket>

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::GameId;

constexpr std::int32_t kTrack = 530; // in Forza Motorsport's table, with its length
constexpr int kDatagramsPerLap = 40;
constexpr double kLapSeconds = 100.0;

class RecordingThroughTheSocket : public ::testing::Test {
protected:
    RecordingThroughTheSocket() {
        if (!sender.bind(QHostAddress(QHostAddress::LocalHost), 0)) {
            ADD_FAILURE() << "cannot bind the test's sender";
        }
    }

    // One datagram; waits until the engine has handled it (its overlay
    // datagram has arrived). Gives the bytes sent.
    std::vector<std::uint8_t> send(std::uint16_t lapNumber, double raceKm, double lapTime, double raceTime,
                                   double lastLap) {
        halvex::testing::ForzaDatagram d;
        d.trackOrdinal = kTrack;
        d.lapNumber = lapNumber;
        d.distanceTraveled = static_cast<float>(raceKm * 1000.0);
        d.currentLap = static_cast<float>(lapTime);
        d.currentRaceTime = static_cast<float>(raceTime);
        d.lastLap = static_cast<float>(lastLap);
        d.bestLap = static_cast<float>(lastLap);
        d.speed = 50.0f;
        clock->advance(20ms);
        const auto bytes = halvex::testing::forzaMotorsportDatagram(d);
        sender.writeDatagram(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()),
                             QHostAddress(QHostAddress::LocalHost), gamePort);
        ++sent;
        EXPECT_TRUE(overlayInbox.waitForCount(sent));
        return bytes;
    }

    testing::MessageCapture messages;
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    testing::DatagramInbox overlayInbox;
    QUdpSocket sender;
    quint16 gamePort = testing::freeUdpPort();
    std::size_t sent = 0;
};

model::HXUser user() {
    model::HXUser u;
    u.userId = "user-7";
    return u;
}

TEST_F(RecordingThroughTheSocket, ThreeForzaLapsAreStoredWithEveryPacketAndThePositions) {
    HeadlessEngine headless({.dataFolder = folder.path(),
                             .game = GameId::forzaMotorsport,
                             .port = gamePort,
                             .overlayEndpoint = {QHostAddress(QHostAddress::LocalHost), overlayInbox.port()},
                             .reporter = reporter,
                             .clock = clock,
                             .user = user()});
    headless.start();
    auto* recording = headless.recording();
    ASSERT_NE(recording, nullptr);
    QSignalSpy saved(recording, &RecordingFace::sessionSaved);

    const double trackKm = telemetry::catalogTrackLookup().distanceOf(kTrack, GameId::forzaMotorsport);
    ASSERT_GT(trackKm, 1.0);

    // The grid: behind the line, the race distance negative; the recording
    // starts and the last of these opens the first lap.
    std::vector<std::vector<std::vector<std::uint8_t>>> laps(3);
    for (const double km : {-0.03, -0.02, -0.01}) {
        laps[0] = {send(0, km, 0.0, 0.0, 0.0)};
    }
    ASSERT_TRUE(recording->recorder().recordingActive());
    const auto sessionId = recording->recorder().currentSession().id;
    for (std::uint16_t lap = 0; lap < 3; ++lap) {
        for (int i = 0; i < kDatagramsPerLap; ++i) {
            const double along = static_cast<double>(i) / kDatagramsPerLap;
            laps[lap].push_back(send(lap, (lap + along) * trackKm, along * kLapSeconds,
                                     1.0 + (lap + along) * kLapSeconds, lap > 0 ? kLapSeconds : 0.0));
        }
    }
    // Lap 4 begins: lap 3 is closed and handed to the writer.
    send(3, 3.0 * trackKm, 0.0, 1.0 + 3.0 * kLapSeconds, kLapSeconds);
    // The session-type question is answered late, behind stored laps; an
    // answer naming no type changes nothing (and is logged).
    messages.allowedWarnings = 1;
    recording->answerSessionType(QString::fromStdString(sessionId.toHex()), "lunch");
    recording->answerSessionType(QString::fromStdString(sessionId.toHex()), "race");
    // The window's close: the stop by the recording's rules, then the wait
    // for every save.
    ASSERT_TRUE(recording->recordingActive());
    recording->stopRecording();
    EXPECT_FALSE(recording->recordingActive());
    bool allSaved = false;
    recording->whenSaved([&allSaved] { allSaved = true; });
    EXPECT_FALSE(allSaved); // the writer still holds the laps

    ASSERT_TRUE(testing::waitFor([&] { return saved.count() == 1 && allSaved; }));
    EXPECT_EQ(saved.at(0).at(0).toString().toStdString(), sessionId.toHex());

    store::Database reader(folder.path() / std::string(store::Database::kFileName),
                           test_support::failOnReportShared());
    const auto session = reader.session(sessionId);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->ownerId, "user-7");
    EXPECT_EQ(session->trackOrdinal, kTrack);
    EXPECT_EQ(session->startPosition, 3); // the datagrams' race position
    EXPECT_EQ(session->finishedPosition, 3);
    EXPECT_EQ(session->sessionType(), model::SessionType::race);
    const auto stored = reader.lapsOfSession(sessionId);
    ASSERT_EQ(stored.size(), 3u);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE("lap " + std::to_string(i + 1));
        EXPECT_EQ(stored[i].lapNumber, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(stored[i].data,
                  model::PacketList(std::vector<model::Bytes>(laps[i].begin(), laps[i].end())));
        EXPECT_EQ(stored[i].sectors.size(), 3u);
    }
    EXPECT_NEAR(stored[1].lapTime, kLapSeconds, 1e-3);
    EXPECT_TRUE(reporter->exceptions().empty());
}

} // namespace
} // namespace halvex::app
