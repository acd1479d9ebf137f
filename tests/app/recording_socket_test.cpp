// The program's recording end to end: Forza Motorsport datagrams through the
// game socket, the handler and the recorder, lap saving and the lap writer's
// thread, into the data folder's database.

#include "app/controllers/qt_store_clock.h"
#include "app/controllers/session_store_face.h"
#include "app/engine/headless_engine.h"
#include "live_engine_test_support.h"
#include "manual_clock.h"
#include "model/game_connection_settings.h"
#include "store/database.h"
#include "store/lap_recovery.h"
#include "support/failing_crash_reporter.h"
#include "support/forza_datagram.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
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

// The program's own composition of the recorder's and the store's faces, as
// the shell makes them: the recorder's face storing into the database the
// store face opened in the application-support folder, the data controller
// over both; closed as the window's close and the registry's disposal do it.
class Program {
public:
    Program(const std::filesystem::path& folder,
            std::shared_ptr<test_support::RecordingCrashReporter> reporter,
            std::shared_ptr<testing::ManualClock> clock, quint16 gamePort, quint16 overlayPort)
        : prefs_(test_support::settingsInFolder(folder / "settings", reporter)) {
        const auto settings =
            model::GameConnectionDefaults::forGame(GameId::forzaMotorsport).copyWith(gamePort);
        prefs_.setConnectionSettingsJson(GameId::forzaMotorsport, settings.toJsonString());
        prefs_.setActiveConnectionGameId(std::string(model::enumName(GameId::forzaMotorsport)));
        prefs_.setAutoDetectGame(false);
        folders_.applicationSupportFolder = folder / "support";
        recording_ = std::make_unique<RecordingFace>(RecordingFace::Dependencies{
            .settings = &prefs_,
            .reporter = reporter,
            .clock = clock,
            .dataFolder = folder,
            .databaseFile = [this] { return data_ ? data_->databaseFile() : std::nullopt; },
            .userId = [this] { return data_ ? data_->user().userId : std::string(); },
            .wallClock = {},
            .busyTimeout = 20ms,
            .firstRetryPause = 1ms});
        DataController::Dependencies deps;
        deps.live.settings = &prefs_;
        deps.live.reporter = reporter;
        deps.live.clock = clock;
        deps.live.overlayEndpoint = {QHostAddress(QHostAddress::LocalHost), overlayPort};
        deps.live.neighbours.recorder = &recording_->recorder();
        deps.recording = recording_.get();
        SessionStoreFace::Dependencies store{
            reporter, std::shared_ptr<model::Box>(&prefs_.storage(), [](model::Box*) {}), systemStoreClock(),
            folders_};
        store.storeKeptLaps = [this](const std::filesystem::path& database) {
            if (beforeKeptLaps) {
                beforeKeptLaps();
            }
            recording_->storeKeptLaps(database);
        };
        deps.makeStore = [store] { return std::make_unique<SessionStoreFace>(store); };
        data_ = std::make_unique<DataController>(std::move(deps));
        recording_->attach(data_->engine());
        data_->onInit();
    }
    ~Program() { close(); }

    RecordingFace& recording() { return *recording_; }
    DataController& data() { return *data_; }
    std::filesystem::path databaseFile() const {
        return *folders_.applicationSupportFolder / "data" / std::string(store::Database::kFileName);
    }

    // Runs as the open hands the kept laps to the lap writer.
    std::function<void()> beforeKeptLaps;

    // The sign-in's open; true once the database has opened.
    bool open() {
        QSignalSpy ended(data_.get(), &DataController::databaseOpenEnded);
        data_->initDb(user());
        return testing::waitFor([&] { return ended.count() == 1; }) && data_->databaseFile().has_value();
    }

    // The window's close (the recording stopped, the saves waited for),
    // then the registry's disposal, the last registered first.
    void close() {
        if (!data_) {
            return;
        }
        bool closed = false;
        data_->closeForExit([&closed] { closed = true; });
        EXPECT_TRUE(testing::waitFor([&] { return closed; }));
        data_->onClose();
        recording_->onClose();
        data_.reset();
        recording_.reset();
    }

private:
    static model::HXUser user() {
        model::HXUser u;
        u.userId = "user-7";
        return u;
    }

    model::SharedPreferences prefs_;
    store::FixedFolders folders_;
    std::unique_ptr<RecordingFace> recording_;
    std::unique_ptr<DataController> data_;
};

// The database file alone, copied without its "-wal" and "-shm" after the
// program has closed (as a user copies it to another machine), holds every
// lap of the run, though the overlay's read-only connection, which cannot
// fold the log in, outlived the main window's.
TEST_F(RecordingThroughTheSocket, TheDatabaseFileAloneHoldsEveryLapOnceTheProgramHasClosed) {
    auto program = std::make_unique<Program>(folder.path(), reporter, clock, gamePort, overlayInbox.port());
    ASSERT_TRUE(program->open());
    auto overlay =
        std::make_unique<store::Database>(program->databaseFile(), test_support::failOnReportShared(),
                                          store::OpenOptions{.access = store::Access::readOnly});
    clock->advance(200ms); // the game socket opens after the database
    auto& recording = program->recording();
    const double trackKm = telemetry::catalogTrackLookup().distanceOf(kTrack, GameId::forzaMotorsport);
    for (const double km : {-0.03, -0.02, -0.01}) {
        send(0, km, 0.0, 0.0, 0.0);
    }
    ASSERT_TRUE(recording.recordingActive());
    const auto sessionId = recording.recorder().currentSession().id;
    for (std::uint16_t lap = 0; lap < 3; ++lap) {
        for (int i = 0; i < kDatagramsPerLap; ++i) {
            const double along = static_cast<double>(i) / kDatagramsPerLap;
            send(lap, (lap + along) * trackKm, along * kLapSeconds, 1.0 + (lap + along) * kLapSeconds,
                 lap > 0 ? kLapSeconds : 0.0);
        }
    }
    send(3, 3.0 * trackKm, 0.0, 1.0 + 3.0 * kLapSeconds, kLapSeconds);
    const auto file = program->databaseFile();
    program->close();
    program.reset();
    overlay.reset();

    const auto copy = folder.path() / "elsewhere" / "halvex.sqlite";
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(file, copy);
    store::Database reader(copy, test_support::failOnReportShared());
    const auto laps = reader.lapsOfSession(sessionId);
    ASSERT_EQ(laps.size(), 3u);
    for (const auto& lap : laps) {
        EXPECT_GE(lap.data.size(), static_cast<std::size_t>(kDatagramsPerLap)) << "lap " << lap.lapNumber;
    }
}

// Laps an earlier run kept meet a database another program holds when the
// program starts: the user hears that laps wait, and once it lets go they
// are stored, in order, and the user is told.
TEST_F(RecordingThroughTheSocket, KeptLapsMeetingAHeldDatabaseAtTheStartAreStoredOnceItGoesAndTold) {
    Program program(folder.path(), reporter, clock, gamePort, overlayInbox.port());
    const auto file = program.databaseFile();
    std::filesystem::create_directories(file.parent_path());
    { store::Database created(file, test_support::failOnReportShared()); }
    const auto now =
        std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    const model::FMSession session(model::ObjectId::generate(), "user-7", now, now, "race",
                                   "forzaMotorsport");
    std::vector<model::ObjectId> kept;
    for (std::int64_t number = 1; number <= 3; ++number) {
        model::LapJob job;
        job.databasePath = file;
        job.session = session;
        job.isFirstLap = number == 1;
        model::FMLap lap(model::ObjectId::generate(), "user-7", now, "forzaMotorsport");
        lap.lapNumber = number;
        lap.lapTime = kLapSeconds;
        job.lap = lap;
        job.packetSizes = {331, 331};
        job.packetBytes.assign(662, static_cast<std::uint8_t>(number));
        kept.push_back(lap.id);
        store::keepLapJob(folder.path() / std::string(store::kRecoveryFolderName), job,
                          {.sentAtMs = 1000, .sequence = static_cast<std::uint64_t>(number)});
    }
    // The other program takes the file as the open ends (held from the
    // start, the open's own repairs would wait out their busy time first).
    std::unique_ptr<SQLite::Database> holder;
    program.beforeKeptLaps = [&] {
        holder = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE);
        holder->exec("BEGIN IMMEDIATE");
    };
    std::vector<std::pair<std::string, std::string>> notices;
    QObject::connect(&program.recording(), &RecordingFace::noticeRequested,
                     [&](const QString& title, const QString& message) {
                         notices.emplace_back(title.toStdString(), message.toStdString());
                     });

    ASSERT_TRUE(program.open());
    ASSERT_TRUE(testing::waitFor([&] { return !notices.empty(); }));
    EXPECT_EQ(notices.front(),
              (std::pair<std::string, std::string>{"recordingSaveLocked", "recordingSaveLapsWaiting"}));
    EXPECT_EQ(store::keptLapFiles(folder.path() / std::string(store::kRecoveryFolderName)).size(), 3u);

    holder->exec("ROLLBACK");
    holder.reset();
    ASSERT_TRUE(testing::waitFor([&] { return notices.size() == 2; }));
    EXPECT_EQ(notices.back(), (std::pair<std::string, std::string>{"recordingSaveKeptLapsStoredTitle",
                                                                   "recordingSaveKeptLapsStored"}));
    EXPECT_TRUE(store::keptLapFiles(folder.path() / std::string(store::kRecoveryFolderName)).empty());
    store::Database reader(file, test_support::failOnReportShared());
    std::vector<model::ObjectId> stored;
    for (const auto& lap : reader.lapsOfSession(session.id)) {
        stored.push_back(lap.id);
        EXPECT_EQ(lap.data.size(), 2u);
    }
    EXPECT_EQ(stored, kept);
}

} // namespace
} // namespace halvex::app
