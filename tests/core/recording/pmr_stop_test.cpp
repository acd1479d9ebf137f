// A Project Motor Racing recording from its start to the game ending it:
// the datagram loop with the engine's adapter, the game's rules, the live
// core, the recorder, lap saving and the lap writer into a temporary
// database. The last lap reaches the database through the snapshot its
// handler keeps for the stop.

#include "live/datagram_loop.h"
#include "live/live_core.h"
#include "live/pmr_adapter_values.h"
#include "model/shared_preferences.h"
#include "recording/lap_saver.h"
#include "recording/persistence_debug_log.h"
#include "recording/recorder.h"
#include "recording_rig.h"
#include "store/database.h"
#include "store/lap_writer.h"
#include "support/failing_crash_reporter.h"
#include "support/live_rig.h"
#include "support/main_thread_queue.h"
#include "support/manual_live_timers.h"
#include "support/pmr_datagram.h"
#include "support/recording_crash_reporter.h"
#include "support/recording_source_ports.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"
#include "telemetry/pmr/pmr_telemetry_adapter.h"

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::recording {
namespace {

using namespace std::chrono_literals;
using Sectors = std::array<double, 3>;

// Sent to the game side as the track length; one 2 % step of driveLap is therefore 60 m.
constexpr double kTrackM = 3000.0;

// Wires the real parts into one chain and drives it by datagrams alone. Members are built in
// declaration order and hand each other pointers, so a part has to stand below the ones it points
// to.
class PmrStopTest : public ::testing::Test {
protected:
    PmrStopTest() {
        // Recorder and saver need each other and the engine, so these links can only be made once
        // all the members exist. The recorder gets the engine's side first, then the saver gets
        // the recorder, core and loop.
        recorder.attach(engine.recorderLinks());
        saver.attach(recorder, core, loop);
        store.path = dbPath;
    }
    // Runs before any member is destroyed, so the saver, the recorder and the main queue still
    // exist while the writer shuts down.
    ~PmrStopTest() override { writer.close(); }

    void send(const std::vector<std::uint8_t>& datagram) {
        // Moves the shared clock before the datagram is handled, so the loop sees time rise with
        // each one. This clock is separate from the game's lap time: a drive call takes 100 ms
        // here, while a 2 % step of a 90 s lap is 1.8 s of lap time.
        now += 50ms;
        loop.handleDatagram(datagram, now, live::DatagramSender::ipv4(0xC0A80114, 7576));
    }
    // The player at `t` s into lap `lap` (from 1) at `progress` of it, with
    // the sectors completed so far; then the car's telemetry.
    void drive(std::int32_t lap, double t, double progress, const std::vector<float>& sectors,
               bool finished = false) {
        // The current sector follows from the number completed: none gives 0, one gives 1, two
        // give 2. The cap matters at the line, where three completed sectors would otherwise give
        // index 3.
        const auto index = static_cast<std::int32_t>(std::min<std::size_t>(sectors.size(), 2));
        send(halvex::testing::pmrParticipant({.lapNumber = lap,
                                              .currentLapTime = static_cast<float>(t),
                                              .lapProgress = static_cast<float>(progress),
                                              .currentSector = index,
                                              .sectorTimes = sectors,
                                              .isFinished = finished}));
        send(halvex::testing::pmrVehicleTelemetry());
    }
    // One lap from `from` (progress) to the line, every 2 % of it; the game
    // reports the third sector as the car reaches the line.
    void driveLap(std::int32_t lap, const Sectors& s, double from) {
        const double time = s[0] + s[1] + s[2];
        // Speed is constant, so lap time is progress times the sector sum. With three 30 s sectors
        // from 0.01, the first sector appears at 0.35 (31.5 s) and the second at 0.67 (60.3 s).
        // The bound keeps the samples below the closing one at 0.9995, so progress never steps
        // back.
        for (double p = from; p < 0.999; p += 0.02) {
            const double t = p * time;
            std::vector<float> done;
            if (t >= s[0]) {
                done.push_back(static_cast<float>(s[0]));
            }
            if (t >= s[0] + s[1]) {
                done.push_back(static_cast<float>(s[1]));
            }
            drive(lap, t, p, done);
        }
        // Still part of the same lap: the crossing shows only when the next datagram carries a
        // higher lap number, which the calling test has to send.
        drive(lap, time, 0.9995,
              {static_cast<float>(s[0]), static_cast<float>(s[1]), static_cast<float>(s[2])});
    }
    // The automatic start, then laps 1 and 2 to their lines.
    void twoLaps() {
        send(halvex::testing::pmrRaceInfo({.trackLength = static_cast<float>(kTrackM)}));
        // Eight small steps of 0.1 s and 1.5 m, up to 0.8 s and progress 0.004. driveLap then
        // continues at 0.01, which is 0.9 s into a 90 s lap, so neither time nor progress goes
        // back.
        for (int i = 1; i <= 8; ++i) {
            drive(1, 0.1 * i, 0.0005 * i, {});
        }
        ASSERT_TRUE(recorder.recordingActive());
        driveLap(1, {30.0, 30.0, 30.0}, 0.01);
        driveLap(2, {31.0, 31.0, 30.0}, 0.002);
    }
    // Searches everything logged since the fixture was built, so a match doesn't tell when the
    // line was written.
    bool hasLine(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [part](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    test_support::TempFolder folder;
    std::filesystem::path dbPath = folder.path() / "halvex.sqlite";
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences prefs{test_support::settingsInFolder(folder.path(), reporter)};
    std::vector<std::string> lines;
    // One sink for the adapter, beta access, recorder and engine, which lets hasLine check lines
    // from any of them. It has to stand after the vector it fills and before those users.
    telemetry::DebugLog log = [this](std::string_view l) { lines.emplace_back(l); };
    // The time the recorder, the engine and beta access read through their callbacks; send moves
    // it, while the wall clock below stays fixed.
    live::SourceTime now = live::SourceTime{} + 1000s;
    std::chrono::system_clock::time_point wallNow =
        std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + 18h;
    test_support::ManualLiveTimers timers;
    test_support::MainThreadQueue main;

    telemetry::PmrTelemetryAdapter adapter{
        telemetry::PmrAdapterOptions{.log = log, .nowMs = [] { return std::int64_t{0}; }}};
    live::PmrAdapterValues values{adapter};
    live::BetaAccess beta{log, [this] { return now; }};
    testing::FakeRecordingStore store;
    testing::FakeScreens screens;
    NullF1LapWarnings f1Warnings;
    // Switched off, so it creates no file, but the saver and the recorder still take a pointer to
    // it.
    PersistenceDebugLog debugLog{{.dataFolder = folder.path() / "data",
                                  .enabled = [] { return false; },
                                  .reporter = reporter,
                                  .makeTimer = timers.factory(),
                                  .now = [this] { return wallNow; }}};
    // Opens its own database from the path it is given and reports back through the main queue. A
    // test therefore has to run that queue before the outcome of a save shows in the screens.
    store::LapWriter writer{{.post = main.poster(),
                             .backpressure = [](std::string_view, std::size_t) {},
                             .open =
                                 [](const std::filesystem::path& path) {
                                     return std::make_unique<store::Database>(
                                         path, test_support::failOnReportShared());
                                 },
                             .closeBound = 10s,
                             .reporter = test_support::failOnReportShared()}};
    // The recorder takes this as its lap sink, so it is built first and learns about the recorder
    // later, through attach in the constructor.
    LapSaver saver{{.writer = &writer,
                    .store = &store,
                    .screens = &screens,
                    .debugLog = &debugLog,
                    .settings = &prefs,
                    .reporter = reporter,
                    .wallClock = [this] { return wallNow; }}};
    // A storage probe refuses by throwing, so the empty one here lets a recording start although
    // the store has a database path.
    Recorder recorder{{.settings = &prefs,
                       .reporter = reporter,
                       .wallClock = [this] { return wallNow; },
                       .now = [this] { return now; },
                       .userId = [] { return std::string("user-7"); },
                       .store = &store,
                       .screens = &screens,
                       .lapSink = &saver,
                       .debugLog = &debugLog,
                       .f1Warnings = &f1Warnings,
                       .sectors = {},
                       .probe = [](const std::filesystem::path&) {},
                       .log = log}};
    test_support::LiveRig engine{{.recorder = &recorder,
                                  .settings = &prefs,
                                  .beta = &beta,
                                  .adapters = {&adapter},
                                  .pmr = &values,
                                  .now = [this] { return now; },
                                  .log = log,
                                  .reporter = reporter,
                                  .makeTimer = timers.factory(),
                                  .referenceLap = [] { return model::ReferenceLapType::bestLap; }}};
    // Short names for parts the engine owns; they have to follow it, and the constructor passes
    // them to the saver.
    live::LiveCore& core = engine.core;
    live::DatagramLoop& loop = engine.loop;
};

// The game ends the session as the car crosses the line after lap 3 of 89 s:
// the stop stores that lap from the handler's snapshot.
TEST_F(PmrStopTest, ASessionEndedAtTheLineStoresItsLastLap) {
    twoLaps();
    driveLap(3, {29.5, 30.0, 29.5}, 0.002);
    // Taken while the recording still runs, since the next datagram ends it and the id is needed
    // to look up the stored laps.
    const auto sessionId = recorder.currentSession().id;
    // The step to lap 4 and the finished flag arrive in the same datagram. No ordinary frame of
    // lap 4 comes first to complete lap 3, so the lap depends on the snapshot.
    drive(4, 0.1, 0.001, {}, true);
    EXPECT_FALSE(recorder.recordingActive());

    // Either outcome ends the wait, so a save that is not confirmed fails at the comparison below
    // instead of leaving the queue waiting for a success.
    ASSERT_TRUE(main.runUntil([this] { return !screens.saved.empty() || !screens.notConfirmed.empty(); }));
    EXPECT_EQ(screens.saved, std::vector<model::ObjectId>{sessionId});
    EXPECT_TRUE(screens.lapsNotSaved.empty());
    EXPECT_TRUE(reporter->exceptions().empty());

    // A second connection to the same file, so the checks see what the writer really stored and
    // not what the recorder holds in memory.
    store::Database reader(dbPath, test_support::failOnReportShared());
    const auto stored = reader.lapsOfSession(sessionId);
    ASSERT_EQ(stored.size(), 3u);
    // Shows the route lap 3 took; the count of three alone could not tell a snapshot from a normal
    // roll-over.
    EXPECT_TRUE(hasLine("[PMR SessionEnd] Snapshotted lap 3"));
    for (std::size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i].lapNumber, static_cast<std::int64_t>(i + 1));
        EXPECT_FALSE(stored[i].data.empty()) << "lap " << i + 1;
    }
    const auto& last = stored.back();
    EXPECT_NEAR(last.lapTime, 89.0, 1e-3);
    ASSERT_EQ(last.sectors.size(), 3u);
    EXPECT_NEAR(last.sectors[0], 29.5, 1e-3);
    EXPECT_NEAR(last.sectors[1], 30.0, 1e-3);
    EXPECT_NEAR(last.sectors[2], 29.5, 1e-3);
    EXPECT_EQ(last.gameId(), model::GameId::projectMotorRacing);

    // The last lap's faster first and third sectors reach the session's best.
    const auto session = reader.session(sessionId);
    ASSERT_TRUE(session);
    ASSERT_EQ(session->bestSectors.size(), 3u);
    // The best is taken per sector over all three laps: 30, 31 and 29.5 give 29.5 for the first,
    // while the second stays at the 30 that laps 1 and 3 share.
    EXPECT_NEAR(session->bestSectors[0], 29.5, 1e-3);
    EXPECT_NEAR(session->bestSectors[1], 30.0, 1e-3);
    EXPECT_NEAR(session->bestSectors[2], 29.5, 1e-3);
}

// A stop in the lap after the last completed one stores nothing of it: the
// game never completed that lap.
TEST_F(PmrStopTest, AStopInsideALapStoresOnlyTheCompletedLaps) {
    twoLaps();
    driveLap(3, {29.5, 30.0, 29.5}, 0.002);
    // The first frame of lap 4 completes lap 3 in the ordinary way, unlike the test above, where
    // the session ends in that frame.
    drive(4, 2.0, 0.02, {});
    // Takes lap 4 to 96 % with its first sector done from 0.34 (30.6 s) on. Even a lap this near
    // its end is left out, because the rule compares lap numbers: 4 is beyond the last completed
    // lap, 3.
    for (double p = 0.04; p < 0.97; p += 0.02) {
        drive(4, p * 90.0, p, p * 90.0 > 30.0 ? std::vector<float>{30.0f} : std::vector<float>{});
    }
    const auto sessionId = recorder.currentSession().id;
    recorder.stopRecording();
    ASSERT_TRUE(main.runUntil([this] { return !screens.saved.empty() || !screens.notConfirmed.empty(); }));
    const auto stored = store::Database(dbPath, test_support::failOnReportShared()).lapsOfSession(sessionId);
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_TRUE(
        hasLine("[stopRecording] PMR: Skipping lap 4 because it is beyond last completed snapshot (3)."));
}

TEST_F(PmrStopTest, APressBeforeTheGameSendsRecordsFromItsFirstLap) {
    // With automatic recording off, only the press below can be what starts this recording.
    prefs.setAutoRecord(false);
    recorder.startRecording(0);
    // No datagram has come yet, so the press is held until running play shows up.
    ASSERT_TRUE(recorder.awaitingRunningPlay());
    // The menus: the race is not on yet.
    send(halvex::testing::pmrRaceInfo({.trackLength = static_cast<float>(kTrackM), .state = 0}));
    send(halvex::testing::pmrRaceInfo({.trackLength = static_cast<float>(kTrackM)}));
    for (int i = 1; i <= 8; ++i) {
        drive(1, 0.1 * i, 0.0005 * i, {});
    }
    EXPECT_FALSE(recorder.awaitingRunningPlay());
    driveLap(1, {30.0, 30.0, 30.0}, 0.01);
    driveLap(2, {31.0, 31.0, 30.0}, 0.002);
    // Half a second of lap 3 is enough to complete lap 2; lap 3 itself is unfinished at the stop,
    // which leaves two stored laps.
    drive(3, 0.5, 0.003, {});

    const auto sessionId = recorder.currentSession().id;
    // No game was known at the press, so the session has to have taken this from the datagrams
    // that followed.
    EXPECT_EQ(recorder.currentSession().gameId(), model::GameId::projectMotorRacing);
    recorder.stopRecording();
    ASSERT_TRUE(main.runUntil([this] { return !screens.saved.empty() || !screens.notConfirmed.empty(); }));
    const auto stored = store::Database(dbPath, test_support::failOnReportShared()).lapsOfSession(sessionId);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].lapNumber, 1);
    EXPECT_NEAR(stored[0].lapTime, 90.0, 1e-3);
    EXPECT_EQ(stored[1].lapNumber, 2);
    EXPECT_NEAR(stored[1].lapTime, 92.0, 1e-3);
}

// The race begun again in the game: the lap counter starts from 1 again.
TEST_F(PmrStopTest, ARaceBegunAgainKeepsTheLapsOfBoth) {
    twoLaps();
    // Taken before the restart; finding the laps of both races under this one id shows that the
    // restart did not open a new session.
    const auto sessionId = recorder.currentSession().id;
    // Leaves lap 3 at a tenth of its length, so the counter falls from 3 to 1 with a lap still
    // open. That lap is the one the log line below reports.
    drive(3, 10.0, 0.1, {});
    for (int i = 1; i <= 8; ++i) {
        drive(1, 0.1 * i, 0.0005 * i, {});
    }
    driveLap(1, {30.0, 30.0, 30.0}, 0.01);
    // Completes the second race's lap 1, which would otherwise still be open at the stop.
    drive(2, 0.5, 0.003, {});
    EXPECT_TRUE(hasLine("never reached its line and is not stored"));

    recorder.stopRecording();
    ASSERT_TRUE(main.runUntil([this] { return !screens.saved.empty() || !screens.notConfirmed.empty(); }));
    const auto stored = store::Database(dbPath, test_support::failOnReportShared()).lapsOfSession(sessionId);
    std::vector<std::int64_t> numbers;
    for (const auto& lap : stored) {
        numbers.push_back(lap.lapNumber);
    }
    // Number 1 appears twice, so a lap number does not identify a lap within a session; the new
    // lap 1 neither replaces the first nor is dropped as a duplicate.
    EXPECT_EQ(numbers, (std::vector<std::int64_t>{1, 2, 1}));
}

} // namespace
} // namespace halvex::recording
