// Forza Motorsport laps from the datagram loop through the handler, the
// recorder and lap saving into a temporary database, read back as stored.

#include "recording/lap_saver.h"
#include "recording_rig.h"
#include "store/database.h"
#include "store/lap_recovery.h"
#include "store/lap_writer.h"
#include "support/f1_datagram.h"
#include "support/failing_crash_reporter.h"
#include "support/main_thread_queue.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace halvex::recording {
namespace {

using namespace std::chrono_literals;
using model::GameId;
using testing::forzaDatagram;
using testing::forzaLap;
using testing::RecordingRig;
using Datagrams = std::vector<std::vector<std::uint8_t>>;

// Lets the rig's recorder be made before lap saving, which needs the rig.
struct ForwardingSink final : LapSink {
    void saveLap(FinishedLap lap, const model::LapTelemetry& telemetry) override {
        target->saveLap(std::move(lap), telemetry);
    }
    std::size_t lastSavedLapPacketCount() const override { return target->lastSavedLapPacketCount(); }
    void clearLastSavedLap() override { target->clearLastSavedLap(); }
    void finishRecording(const model::FMSession& session) override { target->finishRecording(session); }
    const LastSavedLap* lastSavedLap() const override { return target->lastSavedLap(); }
    void keepLapForStop(const live::StopLapSnapshot& snapshot, const LapPacketBuffer& packets) override {
        target->keepLapForStop(snapshot, packets);
    }
    // Not owned, and null until the fixture's constructor sets it; each method dereferences it
    // unchecked, so no datagram may reach the recorder before that.
    LapSink* target = nullptr;
};

// Runs the whole path: rig.send feeds the recorder, which hands finished laps through the
// forwarding sink to the saver, which queues jobs for the writer. The writer's answers come back
// through the main-thread queue and end up in rig.screens, where the tests read them.
class LapSavingTest : public ::testing::Test {
protected:
    LapSavingTest() {
        // The sink gets its target first, then the saver is attached, and the store is given the
        // path that the tests later open themselves to read the result.
        forward.target = &saver;
        saver.attach(rig.recorder, rig.core, rig.loop);
        rig.store.path = dbPath;
    }
    // Closed here, before any member is destroyed, because the writer's callbacks use this
    // fixture's members. A test that closed the writer itself gets here with a second close.
    ~LapSavingTest() override { writer.close(); }

    void drive(const Datagrams& datagrams) {
        for (const auto& d : datagrams) {
            rig.send(d);
        }
    }
    // The grid: three datagrams behind the line start the recording.
    std::vector<std::uint8_t> lineUp() {
        // The last of the three is returned because it already belongs to the first lap's packets.
        std::vector<std::uint8_t> last;
        for (const double m : {-30.0, -20.0, -10.0}) {
            last = forzaDatagram({.lapNumber = 0, .distanceM = m});
            rig.send(last);
        }
        return last;
    }
    // Three full laps of the 5 km track, 100 s each; gives each lap's datagrams.
    std::vector<Datagrams> threeLaps() {
        const auto grid = lineUp();
        std::vector<Datagrams> laps;
        for (std::int32_t lap = 0; lap < 3; ++lap) {
            // Lap index 1, for example, runs from 5000 m to 10000 m, starts at race time 101 s and
            // carries 100 s as the last lap's time; the first lap has no earlier lap and carries
            // 0. The third lap is still open when the loop ends: it takes a datagram with
            // lapNumber 3 to close it.
            laps.push_back(
                forzaLap(lap, lap * 5000.0, (lap + 1) * 5000.0, 1.0 + lap * 100.0, lap > 0 ? 100.0 : 0.0));
            drive(laps.back());
        }
        // The grid's last datagram opened the first lap.
        laps[0].insert(laps[0].begin(), grid);
        return laps;
    }
    // Ends as soon as the session's end is told either way, saved or not confirmed, so the test
    // must still check which of the two it was.
    bool waitForEnd() {
        return main.runUntil(
            [this] { return !rig.screens.saved.empty() || !rig.screens.notConfirmed.empty(); });
    }

    // Members are built in this order and each needs an earlier one: the rig takes the sink's
    // address, the database path lies in the rig's folder, and the saver points to the writer.
    // Moving one breaks the construction.
    ForwardingSink forward;
    RecordingRig rig{&forward};
    std::filesystem::path dbPath = rig.folder.path() / "halvex.sqlite";
    // The writer posts its answers here, so a test has to run this queue before it can see them.
    test_support::MainThreadQueue main;
    std::vector<std::pair<std::string, std::size_t>> pressure;
    // Looked up when the writer opens a database, not when the fixture is built, so a test can set
    // it in its body as long as it does so before the first lap is saved.
    std::function<void(store::Database&)> onOpen;
    std::vector<model::SaveFailure> waits;
    // Retries pause only 1 to 4 ms, so a test with a failing database does not wait long. The
    // writer and its database share the reporter that fails the test, while the saver reports to
    // rig.reporter, whose exceptions the tests inspect.
    store::LapWriter writer{
        {.post = main.poster(),
         .backpressure = [this](std::string_view event,
                                std::size_t pending) { pressure.emplace_back(std::string(event), pending); },
         .open =
             [this](const std::filesystem::path& path) {
                 auto database = std::make_unique<store::Database>(path, test_support::failOnReportShared());
                 // Applied before the writer gets the database, so a limit set by a test already
                 // holds for the first write.
                 if (onOpen) {
                     onOpen(*database);
                 }
                 return database;
             },
         // Every test waits for its answers; what a close still finds queued
         // is kept at once.
         .closeBound = 0ms,
         .reporter = test_support::failOnReportShared(),
         .recoveryFolder = rig.folder.path() / "lap_recovery",
         .firstRetryPause = 1ms,
         .maxRetryPause = 4ms,
         .waiting = [this](model::SaveFailure f) { waits.push_back(f); }}};
    // The clock reads rig.wallNow at each call, so the saver's time is the rig's and not the
    // machine's.
    LapSaver saver{{.writer = &writer,
                    .store = &rig.store,
                    .screens = &rig.screens,
                    .debugLog = &rig.debugLog,
                    .settings = &rig.prefs,
                    .reporter = rig.reporter,
                    .wallClock = [this] { return rig.wallNow; }}};
};

// Turns the sent datagrams into the type of a stored lap's data, so the two compare directly.
model::PacketList asPackets(const Datagrams& datagrams) {
    return model::PacketList(datagrams);
}

TEST_F(LapSavingTest, ThreeForzaLapsAndTheStopEndInOneStoredSession) {
    const auto laps = threeLaps();
    // The first datagram of lap 4 closes lap 3; the stop right after it
    // leaves that lap in progress unstored (it has hardly begun).
    rig.send(forzaDatagram({.lapNumber = 3, .distanceM = 15000.0, .raceTime = 301.0, .lastLap = 100.0}));
    // Read before the stop, because the stop replaces the current session with one that has a new
    // id.
    const auto sessionId = rig.recorder.currentSession().id;
    EXPECT_EQ(rig.recorder.recordedLaps().size(), 3u);
    rig.recorder.stopRecording();

    // Back to idle at once, before the writer has answered.
    EXPECT_FALSE(rig.recorder.recordingActive());
    EXPECT_NE(rig.recorder.currentSession().id, sessionId);
    EXPECT_TRUE(rig.recorder.recordedLaps().empty());
    EXPECT_TRUE(rig.recorder.lapPackets().empty());

    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(rig.screens.saved, std::vector<model::ObjectId>{sessionId});
    EXPECT_TRUE(rig.screens.lapsNotSaved.empty());
    EXPECT_TRUE(rig.reporter->exceptions().empty());

    // A second connection, opened while the writer still has its own, so it sees only what has
    // been committed.
    store::Database reader(dbPath, test_support::failOnReportShared());
    EXPECT_EQ(reader.sessionCount(), 1u);
    const auto session = reader.session(sessionId);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->gameId(), GameId::forzaMotorsport);
    EXPECT_EQ(session->trackOrdinal, testing::kTrack);
    EXPECT_EQ(session->carOrdinal, 2352);
    EXPECT_EQ(session->ownerId, "user-7");
    // The datagrams' race position, from the start and at the finish.
    EXPECT_EQ(session->startPosition, 3);
    EXPECT_EQ(session->finishedPosition, 3);

    const auto stored = reader.lapsOfSession(sessionId);
    ASSERT_EQ(stored.size(), 3u);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE("lap " + std::to_string(i + 1));
        // Stored laps count from 1 while the datagrams count from 0: the lap sent as lapNumber 0
        // is stored as lap 1.
        EXPECT_EQ(stored[i].lapNumber, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(stored[i].data, asPackets(laps[i])); // byte for byte, in order
        EXPECT_EQ(stored[i].sectors.size(), 3u);
        EXPECT_GT(stored[i].lapTime, 0.0);
        EXPECT_EQ(stored[i].racePosition, 3);
        // 50 m/s times 2.23694 is about 111.8 mph.
        EXPECT_NEAR(stored[i].averageSpeed, 50.0 * 2.23694, 0.5); // the datagrams' 50 m/s in mph
    }
    // The second lap's time is the 100 s that the third lap's datagrams carry as the last lap.
    EXPECT_DOUBLE_EQ(stored[1].lapTime, 100.0);
    EXPECT_EQ(reader.connection().execAndGet("PRAGMA integrity_check").getString(), "ok");
}

TEST_F(LapSavingTest, ARecordingStartedBeforeTheFirstDatagramTakesTheGameOfIt) {
    // The recording is active from here with no datagram behind it, so the session and its laps
    // can take their game only from what arrives later.
    rig.recorder.startRecording(1);
    ASSERT_TRUE(rig.recorder.recordingActive());
    EXPECT_FALSE(rig.recorder.recordingGameId()) << "no datagram yet: the game is not known";
    threeLaps();
    rig.send(forzaDatagram({.lapNumber = 3, .distanceM = 15000.0, .raceTime = 301.0, .lastLap = 100.0}));
    EXPECT_EQ(rig.recorder.recordingGameId(), GameId::forzaMotorsport);
    const auto sessionId = rig.recorder.currentSession().id;
    rig.recorder.stopRecording();
    ASSERT_TRUE(waitForEnd());

    store::Database reader(dbPath, test_support::failOnReportShared());
    const auto session = reader.session(sessionId);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->gameId(), GameId::forzaMotorsport);
    const auto stored = reader.lapsOfSession(sessionId);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(stored.empty());
    for (const auto& lap : stored) {
        EXPECT_EQ(lap.gameId(), GameId::forzaMotorsport) << "lap " << lap.lapNumber;
    }
}

// The lap in progress at the stop: stored at 95 % of the track, dropped at
// 80 %. Stopped between 90 % and 99 % after other laps, its time is not a
// lap's time: it is stored as dirty.
struct StopCase {
    const char* name;
    std::int32_t lapsBefore; // full laps driven before the one stopped in
    double fraction;
    // Counts the laps before as well: three full laps and a stored fourth give 4.
    std::size_t storedLaps;
    // The type of the last stored lap, with nullopt for a lap that has none. When the stopped lap
    // is dropped, as at 80 %, this is the type of the full lap before it.
    std::optional<model::LapType> lastLapType;
};

// LapSavingTest is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class StopDistanceTest : public LapSavingTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopDistanceTest, TheLapInProgressIsStoredOnlyWhenNearlyComplete) {
    const auto& c = GetParam();
    lineUp();
    for (std::int32_t lap = 0; lap < c.lapsBefore; ++lap) {
        drive(forzaLap(lap, lap * 5000.0, (lap + 1) * 5000.0, 1.0 + lap * 100.0, lap > 0 ? 100.0 : 0.0));
    }
    // With three laps before and a fraction of 0.95, the stopped lap runs from 15000 m to 19750 m
    // and starts at race time 301 s. Its first datagram closes the last full lap, so only this lap
    // is open at the stop.
    const double from = c.lapsBefore * 5000.0;
    drive(forzaLap(c.lapsBefore, from, from + c.fraction * 5000.0, 1.0 + c.lapsBefore * 100.0,
                   c.lapsBefore > 0 ? 100.0 : 0.0));
    const auto sessionId = rig.recorder.currentSession().id;
    rig.recorder.stopRecording();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(rig.screens.saved, std::vector<model::ObjectId>{sessionId});
    const auto stored = store::Database(dbPath, test_support::failOnReportShared()).lapsOfSession(sessionId);
    ASSERT_EQ(stored.size(), c.storedLaps);
    // Lap numbers run from 1 without a gap, so the last one equals the count.
    EXPECT_EQ(stored.back().lapNumber, static_cast<std::int64_t>(c.storedLaps));
    EXPECT_EQ(stored.back().lapType(), c.lastLapType);
}

// The two 95 % cases both stop at 4750 m of 5000 m; only the one with earlier laps is marked
// dirty. 99.8 % is 4990 m and stays clean even after other laps.
INSTANTIATE_TEST_SUITE_P(
    Stops, StopDistanceTest,
    ::testing::Values(StopCase{"At95PercentAfterOtherLapsIsDirty", 3, 0.95, 4, model::LapType::dirty},
                      StopCase{"At80Percent", 3, 0.80, 3, std::nullopt},
                      StopCase{"PastNinetyNinePercentIsClean", 3, 0.998, 4, std::nullopt},
                      StopCase{"At95PercentOfTheOnlyLapIsClean", 0, 0.95, 1, std::nullopt}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LapSavingTest, AStopWithoutAnyLapShowsNoNoticeAndGoesStraightToIdle) {
    lineUp();
    // 1000 m of 5000 m is 20 % of the track, too little for the lap to be stored.
    drive(forzaLap(0, 0.0, 1000.0, 1.0, 0.0));
    rig.recorder.stopRecording();
    EXPECT_FALSE(rig.recorder.recordingActive());
    // The queue is run, the writer closed and the queue run again, so an answer posted during the
    // close would also show in the checks below.
    main.runPending();
    writer.close();
    main.runPending();
    EXPECT_TRUE(rig.screens.saved.empty());
    EXPECT_TRUE(rig.screens.notConfirmed.empty());
    EXPECT_EQ(store::Database(dbPath, test_support::failOnReportShared()).sessionCount(), 0u);
}

TEST_F(LapSavingTest, TheSnapshotHoldsTheLastSavedLapUntilTheStop) {
    const auto laps = threeLaps();
    rig.send(forzaDatagram({.lapNumber = 3, .distanceM = 15000.0, .raceTime = 301.0, .lastLap = 100.0}));
    // A reference into the saver, read only before the stop, since the stop clears the last saved
    // lap.
    const auto& snapshot = *saver.lastSavedLap();
    EXPECT_EQ(snapshot.packets, asPackets(laps[2]));
    ASSERT_TRUE(snapshot.telemetry);
    EXPECT_EQ(snapshot.telemetry->lapNumber, 3);
    // The lap jobs are finished first, so the stop below meets a writer with nothing left to do.
    ASSERT_TRUE(main.runUntil([this] { return writer.pendingJobs() == 0; }));
    rig.recorder.stopRecording();
    EXPECT_EQ(saver.lastSavedLapPacketCount(), 0u); // the reset clears it
}

TEST_F(LapSavingTest, ALapKeptForTheStopBecomesTheSnapshotWithACopyOfItsPackets) {
    lineUp();
    // 500 m of a lap, so the recorder's buffer has packets to copy while the lap is still in
    // progress.
    const auto lap = forzaLap(0, 0.0, 500.0, 1.0, 0.0);
    drive(lap);
    live::StopLapSnapshot kept;
    kept.lapNumber = 4;
    // The lap time is set here but not in the telemetry below; keepLapForStop puts it there along
    // with the lap number, while the distance samples pass through unchanged.
    kept.lapTime = 95.5;
    kept.sectors = {31.0, 32.0, 32.5};
    kept.distanceKm = 2.95;
    kept.telemetry.lapNumber = 9; // the snapshot's number wins
    kept.telemetry.distanceSamples = {0.1, 2.9};
    saver.keepLapForStop(kept, rig.recorder.lapPackets());

    const auto& snapshot = *saver.lastSavedLap();
    EXPECT_EQ(snapshot.packets.size(), rig.recorder.lapPackets().size());
    EXPECT_FALSE(snapshot.packets.empty());
    ASSERT_TRUE(snapshot.telemetry);
    EXPECT_EQ(snapshot.telemetry->lapNumber, 4);
    EXPECT_DOUBLE_EQ(snapshot.telemetry->lapTime, 95.5);
    EXPECT_EQ(snapshot.telemetry->distanceSamples, (std::vector<double>{0.1, 2.9}));
    EXPECT_EQ(snapshot.sectors, (std::vector<double>{31.0, 32.0, 32.5}));
    EXPECT_EQ(snapshot.lapTime, 95.5);
    EXPECT_EQ(snapshot.distance, 2.95);
    // A copy: the lap goes on recording into its own buffer.
    const std::size_t copied = snapshot.packets.size();
    rig.send(forzaDatagram({.lapNumber = 0, .distanceM = 525.0, .raceTime = 11.5}));
    EXPECT_EQ(snapshot.packets.size(), copied);
    EXPECT_EQ(rig.recorder.lapPackets().size(), copied + 1);
}

// A save that fails before its job is sent: the lap is not stored and the
// user hears so; only a real fault is reported, not a database closed or
// restored under the save.
struct SaveErrorCase {
    const char* name;
    // The text the rig's store fails with once it is set as pathError.
    const char* error;
    // Whether rig.reporter gets an exception; the user is told of the lost lap in either case.
    bool reported;
};

class SaveErrorTest : public LapSavingTest, public ::testing::WithParamInterface<SaveErrorCase> {};

TEST_P(SaveErrorTest, EndsTheSaveAndTellsTheUser) {
    lineUp();
    drive(forzaLap(0, 0.0, 5000.0, 1.0, 0.0));
    // Set after the lap has been driven, so the failure hits exactly the save that the next
    // datagram starts by closing lap 1.
    rig.store.pathError = GetParam().error;
    rig.send(forzaDatagram({.lapNumber = 1, .distanceM = 5000.0, .raceTime = 101.0, .lastLap = 100.0}));
    // Told at once: the main-thread queue is not run here, because no job reached the writer that
    // could answer.
    EXPECT_EQ(rig.screens.lapsNotSaved, std::vector<std::int64_t>{1});
    EXPECT_EQ(!rig.reporter->exceptions().empty(), GetParam().reported);
    EXPECT_EQ(writer.pendingJobs(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Errors, SaveErrorTest,
                         ::testing::Values(SaveErrorCase{"ReleasedHandle",
                                                         "Trying to access a released handle", false},
                                           SaveErrorCase{"DiskFault", "disk I/O error", true}),
                         [](const auto& param) { return std::string(param.param.name); });

// The disk fills up: the lap that does not fit waits (the user hears it),
// is kept at the close, and is told as kept; the session is not called saved.
// A full disk is the machine's state, not a fault to report.
TEST_F(LapSavingTest, ALapTheDiskCannotHoldIsKeptToldAndTheSessionIsNotCalledSaved) {
    // Room for the session and two laps of 200 datagrams (66 kB each) only:
    // SQLITE_FULL later on, on every connection the writer opens.
    std::optional<int> limit;
    // The lambda holds a reference to the local limit, so the writer must be closed before this
    // test returns; otherwise a later open would read a variable that is gone.
    onOpen = [&limit](store::Database& database) {
        // Measured on the first open only. Measuring again on a later open would start from the
        // grown file and add another 40 pages of room. With SQLite's default pages of 4096 bytes,
        // 40 pages are about 164 kB: two laps take 132 kB and fit, a third would make 198 kB.
        if (!limit) {
            limit = database.connection().execAndGet("PRAGMA page_count").getInt() + 40;
        }
        // SQLite keeps this limit per connection and not in the file, so it has to be set again on
        // each open.
        database.connection().exec("PRAGMA max_page_count = " + std::to_string(*limit));
    };
    lineUp();
    for (std::int32_t lap = 0; lap < 3; ++lap) {
        drive(forzaLap(lap, lap * 5000.0, (lap + 1) * 5000.0, 1.0 + lap * 100.0, lap > 0 ? 100.0 : 0.0));
    }
    rig.send(forzaDatagram({.lapNumber = 3, .distanceM = 15000.0, .raceTime = 301.0, .lastLap = 100.0}));
    const auto sessionId = rig.recorder.currentSession().id;
    rig.recorder.stopRecording();
    // The two jobs left are lap 3 and the session's end, which stays queued behind it.
    ASSERT_TRUE(main.runUntil([this] { return !waits.empty() && writer.pendingJobs() == 2; }));
    // The user hears of the full disk once, although the writer goes on retrying.
    EXPECT_EQ(waits, std::vector<model::SaveFailure>{model::SaveFailure::diskFull});
    // With a close bound of 0 ms the close does not wait for room on the disk: the two jobs left
    // are written to the recovery folder, and the queue is then run to deliver their answers.
    writer.close();
    main.runPending();

    const auto stored = store::Database(dbPath, test_support::failOnReportShared()).lapsOfSession(sessionId);
    // Every lap that committed is there; the one that did not was told.
    EXPECT_EQ(stored.size(), 2u);
    EXPECT_EQ(rig.screens.lapsNotSaved, std::vector<std::int64_t>{3});
    // The bool says that the lap was kept for later.
    EXPECT_EQ(rig.screens.lapFailures,
              (std::vector<std::pair<model::SaveFailure, bool>>{{model::SaveFailure::diskFull, true}}));
    EXPECT_EQ(store::keptLapFiles(rig.folder.path() / "lap_recovery").size(), 2u)
        << "the lap and the session's end";
    EXPECT_TRUE(rig.screens.saved.empty());
    EXPECT_TRUE(rig.reporter->exceptions().empty());
}

TEST_F(LapSavingTest, ASessionTheDatabaseNeverConfirmsIsToldAndTheRecorderIsIdle) {
    // The writer's handle can read but not write: no lap, no session.
    onOpen = [](store::Database& database) { database.connection().exec("PRAGMA query_only = 1"); };
    lineUp();
    drive(forzaLap(0, 0.0, 5000.0, 1.0, 0.0));
    rig.send(forzaDatagram({.lapNumber = 1, .distanceM = 5000.0, .raceTime = 101.0, .lastLap = 100.0}));
    // Taken before the stop, which gives the recorder a new session; the writer's answer names the
    // old one.
    const auto sessionId = rig.recorder.currentSession().id;
    rig.recorder.stopRecording();

    EXPECT_FALSE(rig.recorder.recordingActive());
    EXPECT_NE(rig.recorder.currentSession().id, sessionId);
    EXPECT_TRUE(rig.recorder.recordedLaps().empty());
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(rig.screens.notConfirmed, std::vector<model::ObjectId>{sessionId});
    // query_only makes SQLite refuse changes on this connection with a read-only error, although
    // the file itself can be written.
    EXPECT_EQ(rig.screens.sessionFailures, std::vector<model::SaveFailure>{model::SaveFailure::readOnly});
    EXPECT_TRUE(rig.screens.saved.empty());
    EXPECT_EQ(rig.screens.lapsNotSaved, std::vector<std::int64_t>{1});
    // Kept for the next open, and the machine's state rather than a fault.
    EXPECT_EQ(rig.screens.lapFailures,
              (std::vector<std::pair<model::SaveFailure, bool>>{{model::SaveFailure::readOnly, true}}));
    EXPECT_TRUE(rig.reporter->exceptions().empty());
}

// Whether lap saving completes the session's car: F1 25's team 0 is a team.
TEST(SessionCar, UnknownOnlyWhenTheGameHasNoCarForIt) {
    struct Case {
        const char* name;
        GameId game;
        std::int64_t ordinal;
        std::string carClass;
        std::string performanceIndex;
        bool unknown;
    };
    // For F1 25, ordinal 0 is known as long as class and number are set, and -1 or an empty class
    // or number makes the car unknown. For Forza the ordinal decides: 0 is unknown in spite of a
    // class and an index, 2352 is known without them.
    const std::vector<Case> cases{
        {"f1 team 0 is known", GameId::f125, 0, "F1 Modern", "#44", false},
        {"f1 team -1 is not", GameId::f125, -1, "F1 Modern", "#44", true},
        {"f1 without a class", GameId::f125, 3, "", "#44", true},
        {"f1 without a number", GameId::f125, 3, "F1 Modern", "", true},
        {"forza ordinal 0", GameId::forzaMotorsport, 0, "A", "700", true},
        {"forza ordinal set", GameId::forzaMotorsport, 2352, "", "", false},
    };
    for (const auto& c : cases) {
        // Starts from an empty session, so nothing but the three fields set here can sway the
        // answer.
        model::FMSession session = model::FMSession::empty();
        session.carOrdinal = c.ordinal;
        session.carClass = c.carClass;
        session.carPerformanceIndex = c.performanceIndex;
        EXPECT_EQ(sessionCarUnknown(session, c.game), c.unknown) << c.name;
    }
}

// F1 25 lap-data packets of the player with the given pit statuses; a
// status below 0 stands for a packet of another kind (passed over).
LapPacketBuffer f1LapData(const std::vector<int>& pitStatuses) {
    LapPacketBuffer buffer;
    for (const int status : pitStatuses) {
        if (status < 0) {
            const auto other =
                telemetry::test::F1Datagram::perCar({.packetId = 6}, telemetry::test::kTelemetryStride);
            buffer.append(other.bytes(), {});
            continue;
        }
        auto d = telemetry::test::F1Datagram::perCar({.packetId = 2}, telemetry::test::kLapStride, 2);
        // The pit status is one byte, 34 bytes into the player's record in a lap-data packet
        // (packet id 2).
        d.put<std::uint8_t>(telemetry::test::recordAt(telemetry::test::kLapStride) + 34,
                            static_cast<std::uint8_t>(status));
        buffer.append(d.bytes(), {});
    }
    return buffer;
}

TEST(FirstLapInPits, ThreeOfFiveSamplesInThePitsMakeAnOutLap) {
    struct Case {
        const char* name;
        GameId game;
        std::vector<int> statuses;
        bool inPits;
    };
    // The three pit samples are packets 81 to 83. On their own they would make an out lap, but
    // only the first 80 packets are looked at.
    std::vector<int> lateInPits(80, -1);
    lateInPits.insert(lateInPits.end(), {1, 1, 1});
    // Statuses 1 and 2 both count as in the pits, and more than half of the samples must be: 3 of
    // 5 is enough, 2 of 5 is not, and 2 of 3 is once the other packets are passed over. In the
    // case with ten samples the first six hold only two pit samples, although all ten hold six.
    const std::vector<Case> cases{
        {"3 of 5", GameId::f125, {1, 2, 1, 0, 0}, true},
        {"2 of 5", GameId::f125, {1, 2, 0, 0, 0}, false},
        {"other packets passed over", GameId::f125, {-1, 1, -1, 1, 0}, true},
        {"only the first 6 samples count", GameId::f125, {0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, false},
        {"only the first 80 packets", GameId::f125, lateInPits, false},
        {"no packet", GameId::f125, {}, false},
        {"not a pit game", GameId::forzaMotorsport, {1, 1, 1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(didFirstLapStartInPits(c.game, f1LapData(c.statuses)), c.inPits) << c.name;
    }
}

TEST(LapFuel, F1LapsAreInKilogramsFromTheirPacketsOrTheTankFraction) {
    // Builds a car-status packet (id 7) with two floats in the player's record: the fuel at byte 5
    // and the tank capacity at byte 9.
    const auto status = [](float fuel, float capacity) {
        auto d = telemetry::test::F1Datagram::perCar({.packetId = 7}, telemetry::test::kStatusStride);
        d.put<float>(telemetry::test::recordAt(telemetry::test::kStatusStride) + 5, fuel)
            .put<float>(telemetry::test::recordAt(telemetry::test::kStatusStride) + 9, capacity);
        return d.bytes();
    };
    const auto buffer = [](std::vector<std::vector<std::uint8_t>> packets) {
        LapPacketBuffer b;
        for (const auto& p : packets) {
            b.append(p, {});
        }
        return b;
    };
    struct Case {
        const char* name;
        GameId game;
        // For F1 these are fractions of a full tank; for other games they are amounts whose
        // difference is the result.
        std::vector<double> series;
        LapPacketBuffer packets;
        double fuel;
    };
    // In the first case the series alone would give 0.0145 * 110 = 1.595 kg, so 1.6 shows that the
    // packets win. The expected value widens 53.4f because that float is about 1.5e-6 away from
    // 53.4, more than the tolerance of 1e-9. In the clamped case 3.0 becomes 1 and -1.0 becomes 0,
    // which is one whole tank of 110 kg.
    const std::vector<Case> cases{
        {"1.6 kg from the car-status packets",
         GameId::f125,
         {0.50, 0.4855},
         buffer({status(55.0f, 110.0f), status(53.4f, 110.0f)}),
         55.0 - static_cast<double>(53.4f)},
        {"a tank that rose: the fraction times the packets' capacity",
         GameId::f125,
         {0.5, 0.49},
         buffer({status(50.0f, 100.0f), status(51.0f, 100.0f)}),
         0.01 * 100.0},
        {"no car-status packet: the fraction times 110 kg",
         GameId::f125,
         {0.5, 0.49},
         buffer({}),
         0.01 * 110.0},
        {"a fraction beyond a tank is clamped", GameId::f125, {3.0, -1.0}, buffer({}), 110.0},
        {"a rising fraction counts as nothing", GameId::f125, {0.4, 0.5}, buffer({}), 0.0},
        {"other games: first minus last of the series", GameId::lmu, {40.0, 37.5}, buffer({}), 2.5},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(lapFuelConsumption(c.game, c.series, c.packets), c.fuel, 1e-9) << c.name;
    }
}

} // namespace
} // namespace halvex::recording
