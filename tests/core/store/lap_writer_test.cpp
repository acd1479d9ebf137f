#include "store/database.h"
#include "store/lap_writer.h"
#include "support/failing_crash_reporter.h"
#include "support/main_thread_queue.h"
#include "support/temp_folder.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

TEST_F(LapWriterTest, JobsStillQueuedAfterTheCloseBoundFailAsStopped) {
    LapWriter bounded{{.post = main.poster(),
                       .backpressure = {},
                       .open =
                           [this](const std::filesystem::path& path) {
                               gate.wait();
                               return std::make_unique<Database>(path, test_support::failOnReportShared());
                           },
                       .closeBound = 0ms,
                       .reporter = test_support::failOnReportShared()}};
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
    // Whatever was not written in time is answered, never left hanging.
    std::size_t stopped = 0;
    for (const auto& r : results) {
        ASSERT_TRUE(r);
        if (r->error) {
            EXPECT_EQ(*r->error, kLapWriterStopped);
            ++stopped;
        }
    }
    EXPECT_EQ(Database(db, test_support::failOnReportShared()).lapsOfSession(session.id).size(),
              3u - stopped);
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

TEST_F(LapWriterTest, AFullDiskFailsOnlyTheLapThatDidNotFitAndKeepsTheCommittedOnes) {
    // Every connection of the worker may grow the file to a few pages only:
    // SQLITE_FULL, as on a full disk.
    onOpen = [](Database& database) {
        const int pages = database.connection().execAndGet("PRAGMA page_count").getInt();
        database.connection().exec("PRAGMA max_page_count = " + std::to_string(pages + 8));
    };
    const FMSession session = raceSession();
    send(lapJob(db, session, 1, 2, 300));
    send(lapJob(db, session, 2, 2, 300));
    send(lapJob(db, session, 3, 200, 300)); // 60 kB: does not fit
    ASSERT_TRUE(waitForAnswers());
    EXPECT_FALSE(answers[0]->error);
    EXPECT_FALSE(answers[1]->error);
    ASSERT_TRUE(answers[2]->error);
    EXPECT_THAT(*answers[2]->error, HasSubstr("full"));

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

} // namespace
} // namespace halvex::store
