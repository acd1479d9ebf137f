// The program's recording end to end: Forza Motorsport datagrams through the
// game socket, the handler and the recorder, lap saving and the lap writer's
// thread, into the data folder's database.

#include "app/engine/headless_engine.h"
#include "live_engine_test_support.h"
#include "manual_clock.h"
#include "store/database.h"
#include "store/lap_recovery.h"
#include "support/failing_crash_reporter.h"
#include "support/forza_datagram.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"
#include "telemetry/track_lookup.h"

#include <fstream>
#include <functional>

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

// Every outcome of a save reaches the user: a failure as a notice of the
// recorder's face with its cause, the saved session as the face's
// sessionSaved (whose notice the sessions library shows). Driven through the
// socket, the recorder, lap saving and the real lap writer, each case reads
// what the face tells.
struct SaveOutcomeCase {
    const char* name;
    // Prepares the database (none: no database open) before the lap.
    std::function<std::optional<std::filesystem::path>(const std::filesystem::path& folder)> database;
    std::vector<std::pair<std::string, std::string>> notices; // title and message keys, in order
    bool saved = false;
};

class SaveOutcome : public RecordingThroughTheSocket,
                    public ::testing::WithParamInterface<SaveOutcomeCase> {};

TEST_P(SaveOutcome, IsToldWithItsCause) {
    const auto& c = GetParam();
    const auto file = c.database(folder.path());
    HeadlessEngine headless({.dataFolder = folder.path(),
                             .game = GameId::forzaMotorsport,
                             .port = gamePort,
                             .overlayEndpoint = {QHostAddress(QHostAddress::LocalHost), overlayInbox.port()},
                             .reporter = reporter,
                             .clock = clock,
                             .user = user(),
                             .databaseFile = [file] { return file; },
                             .busyTimeout = 20ms,
                             .firstRetryPause = 1ms});
    headless.start();
    auto* recording = headless.recording();
    std::vector<std::pair<std::string, std::string>> notices;
    QObject::connect(recording, &RecordingFace::noticeRequested,
                     [&](const QString& title, const QString& message) {
                         notices.emplace_back(title.toStdString(), message.toStdString());
                     });
    QSignalSpy saved(recording, &RecordingFace::sessionSaved);
    messages.allowedWarnings = 8; // the laps not saved are logged
    const double trackKm = telemetry::catalogTrackLookup().distanceOf(kTrack, GameId::forzaMotorsport);
    for (const double km : {-0.03, -0.02, -0.01}) {
        send(0, km, 0.0, 0.0, 0.0);
    }
    for (int i = 0; i < kDatagramsPerLap; ++i) {
        const double along = static_cast<double>(i) / kDatagramsPerLap;
        send(0, along * trackKm, along * kLapSeconds, 1.0 + along * kLapSeconds, 0.0);
    }
    send(1, trackKm, 0.0, 1.0 + kLapSeconds, kLapSeconds); // lap 1 is closed and saved
    recording->stopRecording();
    ASSERT_TRUE(testing::waitFor([&] {
        return notices.size() >= c.notices.size() && recording->pendingLapSaves() == 0 &&
               saved.count() == (c.saved ? 1 : 0);
    })) << notices.size()
        << " notices";
    EXPECT_EQ(notices, c.notices);
    EXPECT_EQ(saved.count(), c.saved ? 1 : 0);
    // Nothing is lost: what the database did not take is kept whole.
    if (!c.saved) {
        EXPECT_FALSE(store::keptLapFiles(folder.path() / std::string(store::kRecoveryFolderName)).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Causes, SaveOutcome,
    ::testing::Values(
        SaveOutcomeCase{"Saved",
                        [](const std::filesystem::path& folder) {
                            return std::optional<std::filesystem::path>(folder / "halvex.sqlite");
                        },
                        {},
                        true},
        SaveOutcomeCase{"NoDatabase",
                        [](const std::filesystem::path&) { return std::optional<std::filesystem::path>(); },
                        {{"recordingSaveNoDatabase", "recordingSaveLapKept"},
                         {"recordingSaveNoDatabase", "recordingSaveSessionNotConfirmed"}}},
        SaveOutcomeCase{"Damaged",
                        [](const std::filesystem::path& folder) {
                            const auto file = folder / "halvex.sqlite";
                            std::ofstream(file, std::ios::binary) << std::string(8192, 'x');
                            return std::optional<std::filesystem::path>(file);
                        },
                        {{"recordingSaveDamaged", "recordingSaveLapKept"},
                         {"recordingSaveDamaged", "recordingSaveSessionNotConfirmed"}}}),
    [](const auto& param) { return std::string(param.param.name); });

// Another program holds the database while a lap is saved: the user hears
// that the laps wait, and once it lets go the lap is stored and the session
// saved.
TEST_F(RecordingThroughTheSocket, ALapWaitingForAHeldDatabaseIsToldThenStored) {
    const auto file = folder.path() / "halvex.sqlite";
    { store::Database created(file, test_support::failOnReportShared()); }
    auto holder = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE);
    holder->exec("BEGIN IMMEDIATE");
    HeadlessEngine headless({.dataFolder = folder.path(),
                             .game = GameId::forzaMotorsport,
                             .port = gamePort,
                             .overlayEndpoint = {QHostAddress(QHostAddress::LocalHost), overlayInbox.port()},
                             .reporter = reporter,
                             .clock = clock,
                             .user = user(),
                             .databaseFile = [file] { return std::optional<std::filesystem::path>(file); },
                             .busyTimeout = 20ms,
                             .firstRetryPause = 1ms});
    headless.start();
    auto* recording = headless.recording();
    std::vector<std::pair<std::string, std::string>> notices;
    QObject::connect(recording, &RecordingFace::noticeRequested,
                     [&](const QString& title, const QString& message) {
                         notices.emplace_back(title.toStdString(), message.toStdString());
                     });
    QSignalSpy saved(recording, &RecordingFace::sessionSaved);
    const double trackKm = telemetry::catalogTrackLookup().distanceOf(kTrack, GameId::forzaMotorsport);
    for (const double km : {-0.03, -0.02, -0.01}) {
        send(0, km, 0.0, 0.0, 0.0);
    }
    const auto sessionId = recording->recorder().currentSession().id;
    for (int i = 0; i < kDatagramsPerLap; ++i) {
        const double along = static_cast<double>(i) / kDatagramsPerLap;
        send(0, along * trackKm, along * kLapSeconds, 1.0 + along * kLapSeconds, 0.0);
    }
    send(1, trackKm, 0.0, 1.0 + kLapSeconds, kLapSeconds);
    recording->stopRecording();
    ASSERT_TRUE(testing::waitFor([&] { return !notices.empty(); }));
    EXPECT_EQ(notices.front(),
              (std::pair<std::string, std::string>{"recordingSaveLocked", "recordingSaveLapsWaiting"}));
    EXPECT_GT(recording->pendingLapSaves(), 0u) << "the lap waits, it is not dropped";

    holder->exec("ROLLBACK");
    holder.reset();
    ASSERT_TRUE(testing::waitFor([&] { return recording->pendingLapSaves() == 0 && saved.count() == 1; }));
    EXPECT_EQ(notices.size(), 1u) << "the session saved after the wait is no failure";
    EXPECT_EQ(saved.at(0).at(0).toString().toStdString(), sessionId.toHex());
    store::Database reader(file, test_support::failOnReportShared());
    EXPECT_EQ(reader.lapsOfSession(sessionId).size(), 1u);
}

} // namespace
} // namespace halvex::app
