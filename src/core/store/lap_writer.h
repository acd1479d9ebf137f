#pragma once

// The lap writer: every finished lap is written by one worker thread on a
// database connection of its own (the file is in WAL mode, so the main
// window's connection keeps reading meanwhile), so the main thread never
// waits for a lap's write.
//
// The main thread sends jobs (model::LapJob: plain values, the packets as one
// moved buffer); the worker writes them one at a time, in order, each in one
// write transaction: the session is created when the database lacks it,
// the lap is added and appended to the session's laps. Answers reach the
// main thread through the `post` it gives.
//
// A finished lap is never dropped while the program runs:
//   - a failure that may pass (another program holds the database, the disk
//     is full) keeps the job at the head of the queue and tries it again
//     after a pause that grows from `firstRetryPause` to `maxRetryPause`;
//     later jobs wait behind it in order; `waiting` tells the main thread
//     once per stretch, and again with `none` when writing goes on;
//   - while a job waits so, it lives on disk too: before `waiting` is told,
//     the job and every job queued behind it are written to recovery files
//     (lap_recovery.h, on the worker), and every job sent during the
//     stretch is written the moment it is queued (the pause wakes for it;
//     the tries of a stretch do not wait in SQLite's busy handler, so none
//     holds the worker for long). A job's file goes once it is committed. A
//     crash at any moment then leaves every waiting lap in the database or
//     in one whole file, which the next start stores;
//   - a failure that stays (no database, a read-only or damaged file) and
//     any other failure after one more try on a fresh connection keep the
//     job in a recovery file, which the next open of the database stores;
//     the answer says `kept`;
//   - the queue holds the laps' packets in memory up to `queueBound` bytes;
//     a job sent beyond it is kept in its recovery file at once.
// Only a job that cannot be kept either (no recovery folder, the folder
// cannot be written) fails outright.
//
// storeKeptLaps() hands the worker the laps kept in the recovery folder (by
// an earlier run, or by this one before a database was open): they are
// stored ahead of the jobs not yet begun, oldest first, waiting and retried
// as a job is; each file goes once its lap is committed, and `keptStored`
// tells the main thread how many were stored.
//
// Back-pressure: while more than two jobs are unanswered the writer says so
// ("persistLap.backpressure.on", then ".off" when it is down to two).
//
// close() lets the worker drain its queue for at most `closeBound`; the job
// it is writing then ends (a job waiting on the database is kept), and every
// job still queued is kept in its recovery file, in order (a job written to
// one while it waited is answered `kept` as it is). A running job is never
// cut off: the thread is joined, never killed.
//
// Once the queue has drained and the writer stops, the worker folds the
// write-ahead log into the database file (a TRUNCATE checkpoint) before its
// connection goes, so the file alone holds every lap it wrote.

#include "model/crash_reporter.h"
#include "model/lap_job.h"
#include "store/lap_recovery.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace halvex::store {

class Database;

inline constexpr const char* kLapWriterStopped = "Lap persistence writer stopped";

struct LapWriterOptions {
    // Required: runs a task on the main thread, later (the application's
    // event loop; a test's queue).
    std::function<void(std::function<void()>)> post{};
    // The back-pressure events with the number of pending jobs; may be empty.
    std::function<void(std::string_view event, std::size_t pendingJobs)> backpressure{};
    // Opens the worker's connection; empty for a Database on the file.
    // Called on the worker thread.
    std::function<std::unique_ptr<Database>(const std::filesystem::path&)> open{};
    std::chrono::milliseconds closeBound{std::chrono::seconds(10)};
    // Required: the worker's connection reports to it.
    std::shared_ptr<model::CrashReporter> reporter{};
    // Where jobs that cannot be written are kept (the data folder's
    // "lap_recovery"); empty: they fail instead.
    std::filesystem::path recoveryFolder{};
    // The packets the queue may hold in memory; a job beyond it is kept on
    // disk at once.
    std::size_t queueBound = std::size_t{256} * 1024 * 1024;
    std::chrono::milliseconds firstRetryPause{500};
    std::chrono::milliseconds maxRetryPause{15000};
    // Main thread: a job waits for the database (the failure that holds
    // it), and `none` once it is written; may be empty.
    std::function<void(model::SaveFailure)> waiting{};
    // Worker thread, for tests: a try of the job at the head failed and
    // another follows (its number, from 1).
    std::function<void(int failedTries)> retrying{};
    // Main thread: storeKeptLaps() stored this many kept laps (one or more);
    // may be empty.
    std::function<void(std::size_t stored)> keptStored{};
    // Worker thread, for tests: a job waiting, or queued behind one, is in
    // its recovery file now.
    std::function<void(const model::LapJob&)> journaled{};
};

class LapWriter final : public model::LapJobSender {
public:
    explicit LapWriter(LapWriterOptions options);
    ~LapWriter() override; // close()
    LapWriter(const LapWriter&) = delete;
    LapWriter& operator=(const LapWriter&) = delete;

    // Main thread. Starts the worker when none runs.
    void send(model::LapJob job, std::function<void(const model::LapJobResult&)> done) override;

    // Main thread, without blocking: the worker writes what is queued, then
    // ends. A job sent afterwards is still written (by the same worker, or a
    // new one once it has ended).
    void finish();

    // Main thread: the laps of the recovery folder go into `database` ahead
    // of the jobs not yet begun (see above). Nothing without a recovery
    // folder.
    void storeKeptLaps(std::filesystem::path database);

    // Main thread: drains within the bound, then answers every job still
    // open (those not written with kLapWriterStopped). A later send starts a
    // new worker.
    void close();

    // Main thread: jobs sent and not yet answered, and the back-pressure flag.
    std::size_t pendingJobs() const;
    bool backpressure() const;
    // Main thread: the packets queued in memory now, in bytes.
    std::size_t queuedBytes() const;

    // Main thread: hands the worker's answers to their jobs. The posted task
    // calls it; close() calls it too.
    void deliverAnswers();

private:
    struct Shared;
    class Worker;
    // Wakes the worker for what was just queued; starts one when none runs
    // or the last has left its loop (`workerLeft`, read under the lock).
    void wakeWorker(bool workerLeft);
    void startWorker();

    LapWriterOptions options_;
    // Temporary files of keeps older than this writer are left-overs of a
    // crash.
    std::filesystem::file_time_type startedAt_ = std::filesystem::file_time_type::clock::now();
    std::shared_ptr<Shared> shared_;
};

// The write of one job on `database`, in one transaction: the session's row,
// the lap's row written once with its packets, and one link appending the lap
// to the session's list. Throws on any failure (nothing is then committed).
// Gives the number of laps the session holds after the commit.
std::size_t writeLapJob(Database& database, const model::LapJob& job);
// The same with `encoded` as the buffer of the lap's BLOB: the caller's, kept
// from job to job (the worker's one buffer).
std::size_t writeLapJob(Database& database, const model::LapJob& job, std::vector<std::uint8_t>& encoded);

} // namespace halvex::store
