#include "store/database.h"
#include "store/lap_recovery.h"
#include "store/lap_writer.h"
#include "support/failing_crash_reporter.h"
#include "support/main_thread_queue.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"

#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace halvex::store {
namespace {

using namespace std::chrono_literals;
using model::FMLap;
using model::FMSession;
using model::LapJob;
using model::LapJobResult;
using model::ObjectId;
using model::Timestamp;
using ::testing::HasSubstr;

const Timestamp kDay{1'773'500'000'000ms};

FMSession raceSession() {
    FMSession s(ObjectId::generate(), "user-7", kDay, kDay, "race", "forzaMotorsport");
    s.name = "Test Ring";
    s.trackOrdinal = 530;
    s.carOrdinal = 2352;
    return s;
}

// A job for lap `number` of `session` with `packets` packets of 300 bytes,
// each filled with its own byte.
LapJob lapJob(const std::filesystem::path& db, const FMSession& session, std::int64_t number,
              std::size_t packets = 4, std::size_t packetSize = 300) {
    LapJob job;
    job.databasePath = db;
    job.session = session;
    FMLap lap(ObjectId::generate(), "user-7", kDay + std::chrono::minutes(number), "forzaMotorsport");
    lap.lapNumber = number;
    lap.lapTime = 100.0 + static_cast<double>(number);
    lap.sectors = {30.0, 35.0, 35.0 + static_cast<double>(number)};
    job.lap = lap;
    job.isFirstLap = number == 1;
    if (number > 1) {
        job.bestSectors = std::vector<double>{30.0, 35.0, 36.0};
    }
    for (std::size_t p = 0; p < packets; ++p) {
        job.packetSizes.push_back(static_cast<std::uint32_t>(packetSize));
        job.packetBytes.insert(job.packetBytes.end(), packetSize, static_cast<std::uint8_t>(number * 16 + p));
    }
    return job;
}

model::PacketList packetsOf(const LapJob& job) {
    model::PacketList packets;
    std::size_t offset = 0;
    for (const auto size : job.packetSizes) {
        packets.append(std::span(job.packetBytes).subspan(offset, size));
        offset += size;
    }
    return packets;
}

// A gate the worker's connection waits at before it opens, so that jobs pile
// up behind it.
struct OpenGate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = true;
    void close() {
        const std::lock_guard lock(mutex);
        open = false;
    }
    void release() {
        {
            const std::lock_guard lock(mutex);
            open = true;
        }
        changed.notify_all();
    }
    void wait() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return open; });
    }
};

class LapWriterTest : public ::testing::Test {
protected:
    ~LapWriterTest() override { writer.close(); }

    // Sends `job` and collects its answer.
    void send(LapJob job) {
        const auto index = answers.size();
        answers.emplace_back();
        writer.send(std::move(job), [this, index](const LapJobResult& r) { answers[index] = r; });
    }
    bool allAnswered() const {
        return std::ranges::all_of(answers, [](const auto& a) { return a.has_value(); });
    }
    bool waitForAnswers() {
        return main.runUntil([this] { return allAnswered(); });
    }

    test_support::TempFolder folder;
    std::filesystem::path db = folder.path() / "halvex.sqlite";
    test_support::MainThreadQueue main;
    OpenGate gate;
    int opens = 0;
    // Set by a test: runs on the worker's fresh connection.
    std::function<void(Database&)> onOpen;
    std::vector<std::pair<std::string, std::size_t>> pressure;
    std::vector<std::optional<LapJobResult>> answers;
    LapWriter writer{
        {.post = main.poster(),
         .backpressure = [this](std::string_view event,
                                std::size_t pending) { pressure.emplace_back(std::string(event), pending); },
         .open =
             [this](const std::filesystem::path& path) {
                 gate.wait();
                 ++opens;
                 auto database = std::make_unique<Database>(path, test_support::failOnReportShared());
                 if (onOpen) {
                     onOpen(*database);
                 }
                 return database;
             },
         .closeBound = 10s,
         .reporter = test_support::failOnReportShared()}};
};

TEST_F(LapWriterTest, ANewSessionIsCreatedFromTheFirstJobAndLaterLapsAreAppended) {
    const FMSession session = raceSession();
    std::vector<LapJob> jobs;
    for (std::int64_t n = 1; n <= 3; ++n) {
        jobs.push_back(lapJob(db, session, n));
        send(jobs.back());
    }
    ASSERT_TRUE(waitForAnswers());
    for (const auto& a : answers) {
        EXPECT_FALSE(a->error) << *a->error;
    }
    EXPECT_EQ(answers.back()->storedLapsOfSession, 3u);
    EXPECT_EQ(opens, 1); // the connection stays open for later jobs

    Database reader(db, test_support::failOnReportShared());
    const auto stored = reader.session(session.id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "Test Ring");
    EXPECT_EQ(stored->carOrdinal, 2352);
    // Best sectors come with the second lap, never the first.
    EXPECT_EQ(stored->bestSectors, (std::vector<double>{30.0, 35.0, 36.0}));
    const auto laps = reader.lapsOfSession(session.id);
    ASSERT_EQ(laps.size(), 3u);
    for (std::size_t i = 0; i < laps.size(); ++i) {
        EXPECT_EQ(laps[i].id, jobs[i].lap->id);
        EXPECT_EQ(laps[i].lapNumber, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(laps[i].data, packetsOf(jobs[i])) << "lap " << i + 1;
        EXPECT_EQ(laps[i].sectors, jobs[i].lap->sectors);
        EXPECT_EQ(laps[i].gameId(), model::GameId::forzaMotorsport);
    }
}

TEST_F(LapWriterTest, AnEmptyLapIsStoredWithoutPackets) {
    const FMSession session = raceSession();
    send(lapJob(db, session, 1, 0));
    ASSERT_TRUE(waitForAnswers());
    EXPECT_FALSE(answers[0]->error);
    Database reader(db, test_support::failOnReportShared());
    const auto laps = reader.lapsOfSession(session.id);
    ASSERT_EQ(laps.size(), 1u);
    EXPECT_TRUE(laps[0].data.empty());
}

TEST_F(LapWriterTest, PositionsOnlyJobReachesTheSessionItsLapsCreated) {
    FMSession session = raceSession();
    send(lapJob(db, session, 1));
    session.startPosition = 6;
    session.finishedPosition = 2;
    LapJob positions;
    positions.databasePath = db;
    positions.session = session;
    send(std::move(positions));
    ASSERT_TRUE(waitForAnswers());
    EXPECT_FALSE(answers[1]->error);
    EXPECT_EQ(answers[1]->storedLapsOfSession, 1u);
    const auto stored = Database(db, test_support::failOnReportShared()).session(session.id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->startPosition, 6);
    EXPECT_EQ(stored->finishedPosition, 2);
}

// Sizes that do not describe the bytes fail the job, and nothing of it is
// written: neither the lap nor its session.
struct MalformedCase {
    const char* name;
    std::vector<std::uint32_t> sizes;
    std::size_t bytes;
};

class MalformedBlobTest : public LapWriterTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedBlobTest, FailsTheJobAndWritesNothing) {
    const FMSession session = raceSession();
    LapJob job = lapJob(db, session, 1, 0);
    job.packetSizes = GetParam().sizes;
    job.packetBytes.assign(GetParam().bytes, 0x5a);
    send(std::move(job));
    ASSERT_TRUE(waitForAnswers());
    ASSERT_TRUE(answers[0]->error);
    const Database reader(db, test_support::failOnReportShared());
    EXPECT_FALSE(reader.session(session.id));
    EXPECT_EQ(reader.sessionCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Blobs, MalformedBlobTest,
                         ::testing::Values(MalformedCase{"ZeroSizeInTheMiddle", {10, 0, 5}, 15},
                                           MalformedCase{"ShorterThanItsSizes", {10, 5}, 12},
                                           MalformedCase{"LongerThanItsSizes", {10}, 11}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LapWriterTest, BackPressureIsOnAtThreePendingJobsAndOffWhenDownToTwo) {
    gate.close();
    const FMSession session = raceSession();
    for (std::int64_t n = 1; n <= 3; ++n) {
        send(lapJob(db, session, n));
    }
    EXPECT_EQ(writer.pendingJobs(), 3u);
    EXPECT_TRUE(writer.backpressure());
    ASSERT_EQ(pressure.size(), 1u);
    EXPECT_EQ(pressure[0], (std::pair<std::string, std::size_t>{"persistLap.backpressure.on", 3}));

    gate.release();
    ASSERT_TRUE(waitForAnswers());
    EXPECT_FALSE(writer.backpressure());
    ASSERT_EQ(pressure.size(), 2u);
    EXPECT_EQ(pressure[1], (std::pair<std::string, std::size_t>{"persistLap.backpressure.off", 2}));
}

TEST_F(LapWriterTest, CloseStoresEveryQueuedJobBeforeTheWorkerStops) {
    gate.close();
    const FMSession session = raceSession();
    for (std::int64_t n = 1; n <= 5; ++n) {
        send(lapJob(db, session, n));
    }
    // Every job is still queued when close() begins.
    EXPECT_EQ(writer.pendingJobs(), 5u);
    gate.release();
    writer.close();
    ASSERT_TRUE(allAnswered());
    for (const auto& a : answers) {
        EXPECT_FALSE(a->error) << *a->error;
    }
    EXPECT_EQ(Database(db, test_support::failOnReportShared()).lapsOfSession(session.id).size(), 5u);
    EXPECT_EQ(writer.pendingJobs(), 0u);

    // A job after the close starts a new worker.
    send(lapJob(db, session, 6));
    ASSERT_TRUE(waitForAnswers());
    EXPECT_FALSE(answers.back()->error);
}

// What the close's bound leaves unwritten is kept whole in recovery files,
// and the next open of the database stores it, in order.
TEST_F(LapWriterTest, JobsStillQueuedAfterTheCloseBoundAreKeptAndStoredAtTheNextOpen) {
    const auto recovery = folder.path() / "lap_recovery";
    LapWriter bounded{{.post = main.poster(),
                       .backpressure = {},
                       .open =
                           [this](const std::filesystem::path& path) {
                               gate.wait();
                               return std::make_unique<Database>(path, test_support::failOnReportShared());
                           },
                       .closeBound = 0ms,
                       .reporter = test_support::failOnReportShared(),
                       .recoveryFolder = recovery}};
    gate.close();
    const FMSession session = raceSession();
    std::vector<std::optional<LapJobResult>> results(3);
    for (std::size_t n = 0; n < 3; ++n) {
        bounded.send(lapJob(db, session, static_cast<std::int64_t>(n + 1)),
                     [&results, n](const LapJobResult& r) { results[n] = r; });
    }
    std::thread opener([this] { gate.release(); });
    bounded.close();
    opener.join();
    std::size_t kept = 0;
    for (const auto& r : results) {
        ASSERT_TRUE(r);
        if (r->error) {
            EXPECT_TRUE(r->kept) << *r->error;
            ++kept;
        }
    }
    EXPECT_EQ(keptLapFiles(recovery).size(), kept);

    Database reopened(db, test_support::failOnReportShared());
    const auto stored = storeKeptLaps(reopened, recovery);
    EXPECT_EQ(stored.stored, kept);
    EXPECT_TRUE(stored.failed.empty());
    EXPECT_TRUE(keptLapFiles(recovery).empty());
    const auto laps = reopened.lapsOfSession(session.id);
    ASSERT_EQ(laps.size(), 3u);
    for (std::size_t i = 0; i < laps.size(); ++i) {
        EXPECT_EQ(laps[i].lapNumber, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(laps[i].data.size(), 4u);
    }
}

TEST_F(LapWriterTest, AFailedJobIsTriedOnceMoreOnAFreshConnection) {
    int failures = 1;
    onOpen = [&failures](Database& database) {
        if (failures-- > 0) {
            // The first connection cannot write at all.
            database.connection().exec("PRAGMA query_only = ON");
        }
    };
    const FMSession session = raceSession();
    send(lapJob(db, session, 1));
    ASSERT_TRUE(waitForAnswers());
    EXPECT_FALSE(answers[0]->error) << *answers[0]->error;
    EXPECT_EQ(opens, 2);
    EXPECT_EQ(Database(db, test_support::failOnReportShared()).lapsOfSession(session.id).size(), 1u);
}

// A full disk may pass (the user frees space): the lap that does not fit
// waits at the head of the queue, tried again and again, and the close keeps
// it whole; the laps before it stay committed.
TEST_F(LapWriterTest, AFullDiskHoldsTheLapThatDidNotFitAndTheCloseKeepsIt) {
    const auto recovery = folder.path() / "lap_recovery";
    std::mutex mutex;
    std::condition_variable tried;
    int failedTries = 0;
    std::vector<model::SaveFailure> waits;
    LapWriter full{
        {.post = main.poster(),
         .backpressure = {},
         // Every connection may grow the file by a few pages only:
         // SQLITE_FULL, as on a full disk.
         .open =
             [](const std::filesystem::path& path) {
                 auto database = std::make_unique<Database>(path, test_support::failOnReportShared());
                 const int pages = database->connection().execAndGet("PRAGMA page_count").getInt();
                 database->connection().exec("PRAGMA max_page_count = " + std::to_string(pages + 8));
                 return database;
             },
         .closeBound = 0ms,
         .reporter = test_support::failOnReportShared(),
         .recoveryFolder = recovery,
         .firstRetryPause = 1ms,
         .maxRetryPause = 4ms,
         .waiting = [&waits](model::SaveFailure f) { waits.push_back(f); },
         .retrying =
             [&](int tries) {
                 const std::lock_guard lock(mutex);
                 failedTries = tries;
                 tried.notify_all();
             }}};
    const FMSession session = raceSession();
    std::vector<std::optional<LapJobResult>> results(3);
    full.send(lapJob(db, session, 1, 2, 300), [&results](const LapJobResult& r) { results[0] = r; });
    full.send(lapJob(db, session, 2, 2, 300), [&results](const LapJobResult& r) { results[1] = r; });
    full.send(lapJob(db, session, 3, 200, 300), // 60 kB: does not fit
              [&results](const LapJobResult& r) { results[2] = r; });
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(tried.wait_for(lock, 30s, [&] { return failedTries >= 3; }));
    }
    ASSERT_TRUE(main.runUntil([&] { return results[0] && results[1] && !waits.empty(); }));
    EXPECT_FALSE(results[2]) << "it waits, it is not dropped";
    EXPECT_EQ(waits, std::vector<model::SaveFailure>{model::SaveFailure::diskFull});
    full.close();
    ASSERT_TRUE(results[2]);
    EXPECT_TRUE(results[2]->kept);
    EXPECT_EQ(results[2]->failure, model::SaveFailure::diskFull);
    EXPECT_EQ(keptLapFiles(recovery).size(), 1u);

    Database reader(db, test_support::failOnReportShared());
    const auto laps = reader.lapsOfSession(session.id);
    ASSERT_EQ(laps.size(), 2u);
    EXPECT_EQ(laps[1].lapNumber, 2);
    EXPECT_EQ(reader.connection().execAndGet("PRAGMA integrity_check").getString(), "ok");
}

// finish() only tells the worker to end: it returns while a job is still
// held at the gate, the worker still writes it, and a job sent after the
// worker has ended is written by a new one.
TEST_F(LapWriterTest, FinishReturnsAtOnceAndLosesNoJob) {
    const FMSession session = raceSession();
    gate.close();
    send(lapJob(db, session, 1));
    writer.finish(); // must not wait for the gate
    gate.release();
    ASSERT_TRUE(waitForAnswers());
    EXPECT_FALSE(answers[0]->error);

    send(lapJob(db, session, 2));
    ASSERT_TRUE(waitForAnswers());
    EXPECT_FALSE(answers[1]->error);
    EXPECT_EQ(answers[1]->storedLapsOfSession, 2u);
}

// A writer whose connections wait `busy` for a lock, tried again after a
// short pause, with its recovery folder; counts its failed tries.
struct RetryingWriter {
    explicit RetryingWriter(test_support::MainThreadQueue& main, std::filesystem::path recoveryFolder,
                            std::chrono::milliseconds busy = 20ms)
        : writer({.post = main.poster(),
                  .backpressure = {},
                  .open =
                      [busy](const std::filesystem::path& path) {
                          OpenOptions options;
                          options.busyTimeout = busy;
                          return std::make_unique<Database>(path, test_support::failOnReportShared(),
                                                            options);
                      },
                  .closeBound = 0ms,
                  .reporter = test_support::failOnReportShared(),
                  .recoveryFolder = std::move(recoveryFolder),
                  .firstRetryPause = 1ms,
                  .maxRetryPause = 8ms,
                  .waiting = [this](model::SaveFailure f) { waits.push_back(f); },
                  .retrying =
                      [this](int tries) {
                          const std::lock_guard lock(mutex);
                          failedTries = tries;
                          tried.notify_all();
                      }}) {}

    bool waitForTries(int count) {
        std::unique_lock lock(mutex);
        return tried.wait_for(lock, 30s, [&] { return failedTries >= count; });
    }

    std::mutex mutex;
    std::condition_variable tried;
    int failedTries = 0;
    std::vector<model::SaveFailure> waits;
    LapWriter writer;
};

// Another program holds the database's write lock far longer than the old
// single retry waited (two busy waits): the lap waits at the head of the
// queue, the later lap behind it, and both are stored in order once the lock
// goes; the main thread hears of the wait once, and of its end.
TEST_F(LapWriterTest, ALapMeetingALongLockIsStoredOnceTheLockGoesInOrder) {
    const FMSession session = raceSession();
    { Database created(db, test_support::failOnReportShared()); }
    SQLite::Database other(db.string(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN IMMEDIATE");
    RetryingWriter retrying(main, folder.path() / "lap_recovery");
    std::vector<std::optional<LapJobResult>> results(2);
    for (std::size_t n = 0; n < 2; ++n) {
        retrying.writer.send(lapJob(db, session, static_cast<std::int64_t>(n + 1)),
                             [&results, n](const LapJobResult& r) { results[n] = r; });
    }
    ASSERT_TRUE(retrying.waitForTries(6)) << "six busy waits: three times the old retry";
    ASSERT_TRUE(main.runUntil([&] { return !retrying.waits.empty(); }));
    EXPECT_FALSE(results[0]);
    EXPECT_FALSE(results[1]);
    EXPECT_EQ(retrying.writer.pendingJobs(), 2u);

    other.exec("ROLLBACK");
    ASSERT_TRUE(main.runUntil([&] { return results[0] && results[1]; }));
    EXPECT_FALSE(results[0]->error) << *results[0]->error;
    EXPECT_FALSE(results[1]->error) << *results[1]->error;
    EXPECT_EQ(retrying.waits,
              (std::vector<model::SaveFailure>{model::SaveFailure::locked, model::SaveFailure::none}));
    const auto laps = Database(db, test_support::failOnReportShared()).lapsOfSession(session.id);
    ASSERT_EQ(laps.size(), 2u);
    EXPECT_EQ(laps[0].lapNumber, 1);
    EXPECT_EQ(laps[1].lapNumber, 2);
    EXPECT_TRUE(keptLapFiles(folder.path() / "lap_recovery").empty());
}

// The window closes while a lock is held: the lap being tried and the laps
// queued behind it are kept in recovery files; the next open stores them in
// order and removes the files.
TEST_F(LapWriterTest, ACloseBehindAHeldLockKeepsTheLapsAndTheNextOpenStoresThem) {
    const FMSession session = raceSession();
    const auto recovery = folder.path() / "lap_recovery";
    { Database created(db, test_support::failOnReportShared()); }
    SQLite::Database other(db.string(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN IMMEDIATE");
    std::vector<std::optional<LapJobResult>> results(3);
    {
        RetryingWriter retrying(main, recovery);
        for (std::size_t n = 0; n < 3; ++n) {
            retrying.writer.send(lapJob(db, session, static_cast<std::int64_t>(n + 1)),
                                 [&results, n](const LapJobResult& r) { results[n] = r; });
        }
        ASSERT_TRUE(retrying.waitForTries(1));
        retrying.writer.close();
    }
    for (const auto& r : results) {
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->kept);
        EXPECT_EQ(r->failure, model::SaveFailure::locked);
    }
    ASSERT_EQ(keptLapFiles(recovery).size(), 3u);
    other.exec("ROLLBACK");

    Database reopened(db, test_support::failOnReportShared());
    const auto stored = storeKeptLaps(reopened, recovery);
    EXPECT_EQ(stored.stored, 3u);
    EXPECT_TRUE(keptLapFiles(recovery).empty());
    const auto laps = reopened.lapsOfSession(session.id);
    ASSERT_EQ(laps.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(laps[i].lapNumber, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(laps[i].data.size(), 4u);
    }
    // A second open finds nothing left to store.
    EXPECT_EQ(storeKeptLaps(reopened, recovery).stored, 0u);
}

// A failure that does not pass keeps the lap at once (after one more try on
// a fresh connection), with its cause.
TEST_F(LapWriterTest, ALapTheDatabaseCannotTakeIsKeptWithItsCause) {
    const auto recovery = folder.path() / "lap_recovery";
    const auto damaged = folder.path() / "damaged.sqlite";
    std::ofstream(damaged, std::ios::binary) << std::string(8192, 'x');
    const struct {
        const char* name;
        std::filesystem::path database;
        model::SaveFailure failure;
    } cases[] = {
        {"no database open", {}, model::SaveFailure::noDatabase},
        {"damaged file", damaged, model::SaveFailure::damaged},
        {"a folder that does not exist", folder.path() / "gone" / "halvex.sqlite",
         model::SaveFailure::noDatabase},
    };
    const FMSession session = raceSession();
    std::size_t files = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RetryingWriter retrying(main, recovery);
        std::optional<LapJobResult> result;
        retrying.writer.send(lapJob(c.database, session, 1),
                             [&result](const LapJobResult& r) { result = r; });
        ASSERT_TRUE(main.runUntil([&] { return result.has_value(); }));
        ASSERT_TRUE(result->error);
        EXPECT_TRUE(result->kept);
        EXPECT_EQ(result->failure, c.failure) << *result->error;
        EXPECT_EQ(keptLapFiles(recovery).size(), ++files);
    }
    // Not one byte of the damaged file was touched.
    std::ifstream in(damaged, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(8192, 'x'));
}

// The queue holds the laps' packets up to its bound; a lap sent beyond it is
// kept on disk at once, so memory stays bounded while the database is held.
TEST_F(LapWriterTest, ALapBeyondTheQueuesBoundIsKeptAtOnce) {
    const auto recovery = folder.path() / "lap_recovery";
    LapWriter bounded{{.post = main.poster(),
                       .backpressure = {},
                       .open =
                           [this](const std::filesystem::path& path) {
                               gate.wait();
                               return std::make_unique<Database>(path, test_support::failOnReportShared());
                           },
                       .closeBound = 10s,
                       .reporter = test_support::failOnReportShared(),
                       .recoveryFolder = recovery,
                       .queueBound = 2000}};
    gate.close();
    const FMSession session = raceSession();
    std::vector<std::optional<LapJobResult>> results(3);
    for (std::size_t n = 0; n < 3; ++n) {
        // 1,200 bytes each: the first two fit the bound of 2,000 only one at a time.
        bounded.send(lapJob(db, session, static_cast<std::int64_t>(n + 1), 4, 300),
                     [&results, n](const LapJobResult& r) { results[n] = r; });
    }
    EXPECT_LE(bounded.queuedBytes(), 2000u);
    ASSERT_TRUE(main.runUntil([&] { return results[1] && results[2]; }));
    EXPECT_TRUE(results[1]->kept);
    EXPECT_TRUE(results[2]->kept);
    EXPECT_EQ(keptLapFiles(recovery).size(), 2u);
    gate.release();
    ASSERT_TRUE(main.runUntil([&] { return results[0].has_value(); }));
    EXPECT_FALSE(results[0]->error);
}

// The answer to the session-type question: it changes a stored session and
// never creates one; a lap job carries the recording's type and, when lap
// saving completed them, its car fields, onto a session already stored.
TEST_F(LapWriterTest, SessionTypeAndCarReachAStoredSessionOnlyWhenItIsStored) {
    const FMSession session = raceSession();
    LapJob early;
    early.databasePath = db;
    early.session.id = session.id;
    early.sessionType = model::SessionType::qualy;
    early.onlyWhenStored = true;
    send(std::move(early));
    ASSERT_TRUE(waitForAnswers());
    EXPECT_FALSE(answers[0]->error);
    {
        const Database reader(db, test_support::failOnReportShared());
        EXPECT_FALSE(reader.session(session.id));
    }

    send(lapJob(db, session, 1));
    LapJob answer;
    answer.databasePath = db;
    answer.session.id = session.id; // otherwise an empty record: its game must not win
    answer.session.setGameId(model::GameId::f125);
    answer.sessionType = model::SessionType::sprint;
    answer.onlyWhenStored = true;
    send(std::move(answer));
    FMSession withCar = session;
    withCar.carOrdinal = 0; // an F1 25 team id: a real team
    withCar.carClass = "F1 Modern";
    withCar.carPerformanceIndex = "#44";
    LapJob second = lapJob(db, withCar, 2);
    second.updateCar = true;
    send(std::move(second));
    ASSERT_TRUE(waitForAnswers());
    for (const auto& a : answers) {
        EXPECT_FALSE(a->error);
    }
    const Database reader(db, test_support::failOnReportShared());
    const auto stored = reader.session(session.id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->sessionType(), model::SessionType::sprint);
    EXPECT_EQ(stored->gameId(), model::GameId::forzaMotorsport);
    EXPECT_EQ(stored->carOrdinal, 0);
    EXPECT_EQ(stored->carClass, "F1 Modern");
    EXPECT_EQ(stored->carPerformanceIndex, "#44");
    EXPECT_EQ(stored->laps.size(), 2u);
}

// A writer over a file another connection holds: its connections wait 20 ms
// for a lock and pass the fixture's gate first, it journals into the
// recovery folder, and it notes what it tells and what it journals.
class HeldLockTest : public LapWriterTest {
protected:
    HeldLockTest() {
        { Database created(db, test_support::failOnReportShared()); }
        holder = std::make_unique<SQLite::Database>(db.string(), SQLite::OPEN_READWRITE);
        holder->exec("BEGIN IMMEDIATE");
    }
    ~HeldLockTest() override { held.close(); }

    // The laps the recovery files hold, read back; a file that is not a
    // whole kept lap holds none.
    std::set<ObjectId> lapsOnDisk() const {
        std::set<ObjectId> onDisk;
        for (const auto& file : keptLapFiles(recovery)) {
            try {
                onDisk.insert(readKeptLapJob(file).lap->id);
            } catch (const StoreError&) {
            }
        }
        return onDisk;
    }
    void sendHeld(LapJob job) {
        const auto index = results.size();
        results.emplace_back();
        ids.push_back(job.lap->id);
        held.send(std::move(job), [this, index](const LapJobResult& r) { results[index] = r; });
    }
    bool waitForJournaled(int count) {
        std::unique_lock lock(mutex);
        return journaledCv.wait_for(lock, 30s, [&] { return journaled >= count; });
    }

    std::filesystem::path recovery = folder.path() / "lap_recovery";
    std::unique_ptr<SQLite::Database> holder; // the other program
    std::shared_ptr<test_support::RecordingCrashReporter> reports =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::vector<model::SaveFailure> waits;
    std::vector<std::set<ObjectId>> onDiskWhenTold; // at each wait told
    std::vector<std::size_t> keptStored;
    std::vector<ObjectId> ids;
    std::vector<std::optional<LapJobResult>> results;
    std::mutex mutex;
    std::condition_variable journaledCv;
    int journaled = 0;
    LapWriter held{{.post = main.poster(),
                    .backpressure = {},
                    .open =
                        [this](const std::filesystem::path& path) {
                            gate.wait();
                            OpenOptions options;
                            options.busyTimeout = 20ms;
                            return std::make_unique<Database>(path, reports, options);
                        },
                    .closeBound = 0ms,
                    .reporter = reports,
                    .recoveryFolder = recovery,
                    .firstRetryPause = 1ms,
                    .maxRetryPause = 8ms,
                    .waiting =
                        [this](model::SaveFailure f) {
                            waits.push_back(f);
                            onDiskWhenTold.push_back(lapsOnDisk());
                        },
                    .retrying = {},
                    .keptStored = [this](std::size_t stored) { keptStored.push_back(stored); },
                    .journaled =
                        [this](const LapJob&) {
                            const std::lock_guard lock(mutex);
                            ++journaled;
                            journaledCv.notify_all();
                        }}};
};

// The lap that meets the lock is in its recovery file before the main thread
// hears that laps wait, and so is the lap queued behind it; a lap sent while
// they wait is written to its file at once. Once the lock goes each is
// committed, in order, and its file removed.
TEST_F(HeldLockTest, WaitingLapsAreOnDiskBeforeTheWaitIsToldAndTheirFilesGoOnceCommitted) {
    const FMSession session = raceSession();
    gate.close(); // both laps are queued before the first try
    sendHeld(lapJob(db, session, 1));
    sendHeld(lapJob(db, session, 2));
    gate.release();
    ASSERT_TRUE(main.runUntil([&] { return !waits.empty(); }));
    EXPECT_EQ(waits[0], model::SaveFailure::locked);
    EXPECT_EQ(onDiskWhenTold[0], (std::set<ObjectId>{ids[0], ids[1]}));

    sendHeld(lapJob(db, session, 3));
    ASSERT_TRUE(waitForJournaled(3)) << "the lap sent during the wait is written to disk at once";
    EXPECT_EQ(lapsOnDisk(), (std::set<ObjectId>(ids.begin(), ids.end())));
    EXPECT_EQ(keptLapFiles(recovery).size(), 3u) << "one file per lap";
    main.runPending();
    EXPECT_TRUE(std::ranges::none_of(results, [](const auto& r) { return r.has_value(); }));

    holder->exec("ROLLBACK");
    ASSERT_TRUE(main.runUntil(
        [&] { return std::ranges::all_of(results, [](const auto& r) { return r.has_value(); }); }));
    for (const auto& r : results) {
        EXPECT_FALSE(r->error) << *r->error;
        EXPECT_FALSE(r->kept);
    }
    EXPECT_EQ(waits, (std::vector<model::SaveFailure>{model::SaveFailure::locked, model::SaveFailure::none}));
    EXPECT_TRUE(keptLapFiles(recovery).empty());
    const auto laps = Database(db, test_support::failOnReportShared()).lapsOfSession(session.id);
    ASSERT_EQ(laps.size(), 3u);
    for (std::size_t i = 0; i < laps.size(); ++i) {
        EXPECT_EQ(laps[i].id, ids[i]);
        EXPECT_EQ(laps[i].data.size(), 4u);
    }
}

// The close finds the waiting laps on disk already: each is answered kept in
// the very file it waited in, never written a second time.
TEST_F(HeldLockTest, TheCloseAnswersLapsOnDiskKeptWithoutWritingThemAgain) {
    const FMSession session = raceSession();
    gate.close();
    sendHeld(lapJob(db, session, 1));
    sendHeld(lapJob(db, session, 2));
    gate.release();
    ASSERT_TRUE(main.runUntil([&] { return !waits.empty(); }));
    const auto inode = [](const std::filesystem::path& file) {
        struct stat status {};
        return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
    };
    std::vector<ino_t> before;
    for (const auto& file : keptLapFiles(recovery)) {
        before.push_back(inode(file));
    }
    ASSERT_EQ(before.size(), 2u);

    held.close();
    for (const auto& r : results) {
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->kept);
        EXPECT_EQ(r->failure, model::SaveFailure::locked);
    }
    std::vector<ino_t> after;
    for (const auto& file : keptLapFiles(recovery)) {
        after.push_back(inode(file));
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(journaled, 2);
}

// Laps an earlier run kept meet the lock at this start: they wait as laps of
// this run do, and once the lock goes they are stored oldest first, ahead of
// this run's lap of the same session, and told. A lap whose file outlived
// its commit is not stored twice; a file that cannot be read stays, reported.
TEST_F(HeldLockTest, KeptLapsAreStoredOnceTheLockGoesAheadOfThisRunsLapsAndTold) {
    const FMSession session = raceSession();
    const LapJob already = lapJob(db, session, 1);
    holder->exec("ROLLBACK");
    {
        Database database(db, test_support::failOnReportShared());
        writeLapJob(database, already);
    }
    holder->exec("BEGIN IMMEDIATE");
    keepLapJob(recovery, already, {.sentAtMs = 500, .sequence = 0});
    std::vector<ObjectId> keptIds{already.lap->id};
    for (std::int64_t n = 2; n <= 4; ++n) {
        // Kept before a database was open, by an earlier run.
        const LapJob kept = lapJob({}, session, n);
        keptIds.push_back(kept.lap->id);
        keepLapJob(recovery, kept, {.sentAtMs = 1000, .sequence = static_cast<std::uint64_t>(n)});
    }
    std::ofstream(recovery / "0000000000000900-0000000000-broken.hxlap") << "not a lap";

    held.storeKeptLaps(db);
    sendHeld(lapJob(db, session, 5));
    ASSERT_TRUE(main.runUntil([&] { return !waits.empty(); }));
    EXPECT_EQ(waits[0], model::SaveFailure::locked);
    EXPECT_TRUE(keptStored.empty());
    ASSERT_TRUE(waitForJournaled(1)) << "this run's lap waits on disk too";

    holder->exec("ROLLBACK");
    ASSERT_TRUE(main.runUntil([&] { return results[0].has_value() && !keptStored.empty(); }));
    EXPECT_FALSE(results[0]->error);
    EXPECT_EQ(keptStored, std::vector<std::size_t>{3});
    const auto laps = Database(db, test_support::failOnReportShared()).lapsOfSession(session.id);
    std::vector<ObjectId> stored;
    for (const auto& lap : laps) {
        stored.push_back(lap.id);
        EXPECT_EQ(lap.data.size(), 4u);
    }
    keptIds.push_back(ids[0]);
    EXPECT_EQ(stored, keptIds);
    const auto left = keptLapFiles(recovery);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].filename(), "0000000000000900-0000000000-broken.hxlap");
    ASSERT_EQ(reports->messages().size(), 1u);
    EXPECT_THAT(reports->messages()[0].message, HasSubstr("1 kept laps could not be stored"));
}

// The write of lap jobs on one connection, one after the other, as the
// worker does it with its one encode buffer.
class LapLinksTest : public ::testing::Test {
protected:
    std::size_t write(const LapJob& job) { return writeLapJob(db, job, encoded); }

    // The session's stored links, (position, lap) in position order.
    std::vector<std::pair<std::int64_t, ObjectId>> links(const ObjectId& sessionId) {
        SQLite::Statement query(db.connection(), "SELECT \"position\", \"lap_id\" FROM \"FMSession_laps\" "
                                                 "WHERE \"session_id\" = ? ORDER BY \"position\"");
        query.bind(1, sessionId.bytes().data(), static_cast<int>(sessionId.bytes().size()));
        std::vector<std::pair<std::int64_t, ObjectId>> rows;
        while (query.executeStep()) {
            const auto lap = query.getColumn(1);
            rows.emplace_back(query.getColumn(0).getInt64(),
                              *ObjectId::fromBytes({static_cast<const std::uint8_t*>(lap.getBlob()),
                                                    static_cast<std::size_t>(lap.getBytes())}));
        }
        return rows;
    }

    test_support::TempFolder folder;
    Database db{folder.path() / "halvex.sqlite", test_support::failOnReportShared()};
    std::vector<std::uint8_t> encoded;
};

// Each lap appends one link of its own, however long the list: after 300
// laps the list holds each lap once, in the order written, at positions
// 0-299, with each lap's own packets though the buffer they passed through
// was shared.
TEST_F(LapLinksTest, ThreeHundredLapsWrittenOneByOneKeepTheirOrderCountAndPositions) {
    const FMSession session = raceSession();
    std::vector<LapJob> jobs;
    for (std::int64_t n = 1; n <= 300; ++n) {
        // Laps of 1 to 5 packets: the buffer shrinks and grows between them.
        jobs.push_back(lapJob(db.file(), session, n, static_cast<std::size_t>(1 + n % 5), 40));
        ASSERT_EQ(write(jobs.back()), static_cast<std::size_t>(n));
    }
    // A job tried again after its commit (a failure reported after the
    // commit) adds no second link.
    EXPECT_EQ(write(jobs[149]), 300u);

    std::vector<ObjectId> ids;
    for (const auto& job : jobs) {
        ids.push_back(job.lap->id);
    }
    EXPECT_EQ(db.session(session.id)->laps, ids);
    const auto stored = links(session.id);
    ASSERT_EQ(stored.size(), 300u);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i], std::make_pair(static_cast<std::int64_t>(i), ids[i])) << "position " << i;
    }
    const auto laps = db.lapsOfSession(session.id);
    ASSERT_EQ(laps.size(), 300u);
    for (std::size_t i = 0; i < laps.size(); ++i) {
        EXPECT_EQ(laps[i].id, ids[i]);
        EXPECT_EQ(laps[i].lapNumber, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(laps[i].data, packetsOf(jobs[i])) << "lap " << i + 1;
    }
}

// The callers that rewrite a session's list (a split, a merge, a deletion)
// put the whole session or remove a lap between the writer's laps; a lap
// appended afterwards goes after the list as they left it, never onto the
// position a deleted lap left free.
TEST_F(LapLinksTest, AListRewrittenOrShortenedBetweenLapsTakesTheNextLapAtItsEnd) {
    const FMSession session = raceSession();
    std::vector<ObjectId> ids;
    std::int64_t number = 0;
    const auto next = [&] {
        const auto job = lapJob(db.file(), session, ++number);
        ids.push_back(job.lap->id);
        return write(job);
    };
    for (int i = 0; i < 5; ++i) {
        next();
    }

    db.write([&](Writer& w) { EXPECT_TRUE(w.remove(RecordType::lap, ids[1])); });
    ids.erase(ids.begin() + 1);
    EXPECT_EQ(next(), 5u); // positions 0, 2, 3, 4: the lap goes to 5
    EXPECT_EQ(db.session(session.id)->laps, ids);

    // Reordered and shortened, as a split leaves the list it keeps.
    auto rewritten = *db.session(session.id);
    rewritten.laps = {ids[3], ids[0], ids[4]};
    db.write([&](Writer& w) { w.put(rewritten); });
    ids = rewritten.laps;
    EXPECT_EQ(next(), 4u);
    EXPECT_EQ(db.session(session.id)->laps, ids);
    const auto stored = links(session.id);
    ASSERT_EQ(stored.size(), 4u);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i], std::make_pair(static_cast<std::int64_t>(i), ids[i]));
    }

    // A job without a lap leaves the list as it is.
    LapJob positions;
    positions.databasePath = db.file();
    positions.session = session;
    positions.session.finishedPosition = 3;
    EXPECT_EQ(write(positions), 4u);
    EXPECT_EQ(db.session(session.id)->laps, ids);
    EXPECT_EQ(db.session(session.id)->finishedPosition, 3);
}

// The session's row is written at every lap and its name only when it
// changes: the name indexes follow a rename made between two laps.
TEST_F(LapLinksTest, TheNameSearchFollowsARenameBetweenLaps) {
    const FMSession session = raceSession(); // "Test Ring"
    write(lapJob(db.file(), session, 1));
    write(lapJob(db.file(), session, 2));
    EXPECT_EQ(db.sessionsNamed("ring"), std::vector<ObjectId>{session.id});

    auto renamed = *db.session(session.id);
    renamed.name = "Imola wet";
    db.write([&](Writer& w) { w.put(renamed); });
    write(lapJob(db.file(), session, 3)); // the recorder's copy has the old name

    EXPECT_EQ(db.session(session.id)->name, "Imola wet");
    EXPECT_TRUE(db.sessionsNamed("ring").empty());
    EXPECT_EQ(db.sessionsNamed("imola"), std::vector<ObjectId>{session.id});
    for (const char* index : {"FMSession_name_fts", "FMSession_name_fts_trigram"}) {
        EXPECT_NO_THROW(db.connection().exec("INSERT INTO \"" + std::string(index) + "\" (\"" + index +
                                             "\") VALUES ('integrity-check')"))
            << index;
    }
}

} // namespace
} // namespace halvex::store
