// The lap writer's worker writing while the main thread sends more laps and
// closes it: every job is answered exactly once, and every lap is either in
// the database or kept whole in a recovery file, never both lost and
// answered; and behind a held lock, the worker writing the recovery files of
// laps the main thread is still sending when it closes. SQLite comes
// uninstrumented; its WAL writes give no reports.

#include "store/database.h"
#include "store/lap_recovery.h"
#include "store/lap_writer.h"
#include "support/main_thread_queue.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"

#include <atomic>
#include <map>
#include <set>
#include <thread>

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

namespace halvex::store {
namespace {

using namespace std::chrono_literals;

model::LapJob lapJob(const std::filesystem::path& db, const model::FMSession& session, std::int64_t number) {
    model::LapJob job;
    job.databasePath = db;
    job.session = session;
    job.isFirstLap = number == 1;
    model::FMLap lap(model::ObjectId::generate(), "user-7", session.date, "forzaMotorsport");
    lap.lapNumber = number;
    lap.lapTime = 100.0;
    job.lap = lap;
    for (int p = 0; p < 50; ++p) {
        job.packetSizes.push_back(331);
        job.packetBytes.insert(job.packetBytes.end(), 331, static_cast<std::uint8_t>(number));
    }
    return job;
}

TEST(LapWriterClose, LapsQueuedWhileTheWorkerWritesAreAllAnsweredOnceAndNoneIsLost) {
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        test_support::TempFolder folder;
        const auto db = folder.path() / "halvex.sqlite";
        const auto recovery = folder.path() / "lap_recovery";
        test_support::MainThreadQueue main;
        const auto now =
            std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
        const model::FMSession session(model::ObjectId::generate(), "user-7", now, now, "race",
                                       "forzaMotorsport");
        std::map<std::string, int> answers;
        std::map<std::string, bool> kept;
        {
            LapWriter writer({.post = main.poster(),
                              .backpressure = {},
                              .open = {},
                              .closeBound = 0ms,
                              .reporter = std::make_shared<test_support::RecordingCrashReporter>(),
                              .recoveryFolder = recovery});
            for (std::int64_t n = 1; n <= 12; ++n) {
                auto job = lapJob(db, session, n);
                const std::string id = job.lap->id.toHex();
                writer.send(std::move(job), [&answers, &kept, id](const model::LapJobResult& r) {
                    ++answers[id];
                    kept[id] = r.kept;
                });
                if (n == 6) {
                    main.runUntil([] { return true; }, 0ms); // answers of the first laps, while it writes
                }
            }
            writer.close(); // while the worker is still writing the queue
        }
        EXPECT_EQ(answers.size(), 12u);
        for (const auto& [id, count] : answers) {
            EXPECT_EQ(count, 1) << id;
        }
        Database reader(db, std::make_shared<test_support::RecordingCrashReporter>());
        std::size_t inDatabase = reader.lapsOfSession(session.id).size();
        std::size_t keptFiles = keptLapFiles(recovery).size();
        EXPECT_EQ(inDatabase + keptFiles, 12u);
        EXPECT_EQ(keptFiles, static_cast<std::size_t>(std::count_if(kept.begin(), kept.end(),
                                                                    [](const auto& k) { return k.second; })));
    }
}

// Another connection holds the lock all along: the worker writes each lap's
// recovery file while the main thread sends the next, and the close comes
// while it may still be writing one. Every job is answered once, kept, and
// in exactly one whole file.
TEST(LapWriterClose, LapsSentWhileTheWorkerKeepsThemBehindAHeldLockAreEachInOneFile) {
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        test_support::TempFolder folder;
        const auto db = folder.path() / "halvex.sqlite";
        const auto recovery = folder.path() / "lap_recovery";
        { Database created(db, std::make_shared<test_support::RecordingCrashReporter>()); }
        SQLite::Database holder(db.string(), SQLite::OPEN_READWRITE);
        holder.exec("BEGIN IMMEDIATE");
        test_support::MainThreadQueue main;
        const auto now =
            std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
        const model::FMSession session(model::ObjectId::generate(), "user-7", now, now, "race",
                                       "forzaMotorsport");
        std::map<std::string, int> answers;
        std::set<std::string> sent;
        bool waiting = false;
        {
            auto reporter = std::make_shared<test_support::RecordingCrashReporter>();
            LapWriter writer({.post = main.poster(),
                              .backpressure = {},
                              .open =
                                  [reporter](const std::filesystem::path& path) {
                                      OpenOptions options;
                                      options.busyTimeout = 1ms;
                                      return std::make_unique<Database>(path, reporter, options);
                                  },
                              .closeBound = 0ms,
                              .reporter = reporter,
                              .recoveryFolder = recovery,
                              .firstRetryPause = 1ms,
                              .maxRetryPause = 2ms,
                              .waiting = [&waiting](model::SaveFailure) { waiting = true; }});
            for (std::int64_t n = 1; n <= 12; ++n) {
                auto job = lapJob(db, session, n);
                const std::string id = job.lap->id.toHex();
                sent.insert(id);
                writer.send(std::move(job), [&answers, id](const model::LapJobResult& r) {
                    ++answers[id];
                    EXPECT_TRUE(r.kept) << id;
                });
                if (n == 2) {
                    main.runUntil([&waiting] { return waiting; });
                }
            }
            writer.close();
        }
        EXPECT_EQ(answers.size(), 12u);
        for (const auto& [id, count] : answers) {
            EXPECT_EQ(count, 1) << id;
        }
        std::map<std::string, int> inFiles;
        for (const auto& file : keptLapFiles(recovery)) {
            ++inFiles[readKeptLapJob(file).lap->id.toHex()];
        }
        EXPECT_EQ(inFiles.size(), 12u);
        for (const auto& id : sent) {
            EXPECT_EQ(inFiles[id], 1) << id;
        }
    }
}

} // namespace
} // namespace halvex::store
