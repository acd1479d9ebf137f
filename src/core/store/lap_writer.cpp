#include "store/lap_writer.h"

#include "model/required.h"
#include "store/blob_codec.h"
#include "store/database.h"
#include "store/save_failure.h"
#include "store/store_error.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <SQLiteCpp/Database.h>

namespace halvex::store {

namespace {

constexpr const char* kOwner = "LapWriter";
constexpr std::size_t kBackpressureAbove = 2;

model::Timestamp nowUtc() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

} // namespace

std::size_t writeLapJob(Database& database, const model::LapJob& job) {
    std::vector<std::uint8_t> encoded;
    return writeLapJob(database, job, encoded);
}

std::size_t writeLapJob(Database& database, const model::LapJob& job, std::vector<std::uint8_t>& encoded) {
    // Checked before the transaction, so a malformed lap never gets as far
    // as touching the file.
    if (job.lap) {
        encodePackets(job.packetBytes, job.packetSizes, encoded);
    } else if (!job.packetSizes.empty() || !job.packetBytes.empty()) {
        throw StoreError("a positions-only job carries packets");
    }
    if (job.onlyWhenStored && job.lap) {
        throw StoreError("a lap job must be able to create its session");
    }

    std::size_t laps = 0;
    database.write([&](Writer& writer) {
        // A lap is appended to the session's list on its own, so the list
        // itself is not read; a job without a lap answers with its length.
        auto stored = database.session(job.session.id, job.lap ? LapList::skip : LapList::read);
        if (!stored && job.onlyWhenStored) {
            return;
        }
        model::FMSession session = stored ? std::move(*stored) : job.session;
        if (!stored) {
            session.laps.clear();
            session.bestSectors.clear();
        } else if (!job.onlyWhenStored) {
            session.setGameId(job.session.gameId());
        }
        if (job.sessionType) {
            session.setSessionType(*job.sessionType);
        }
        if (stored && job.updateCar) {
            session.carOrdinal = job.session.carOrdinal;
            session.carClass = job.session.carClass;
            session.carDriveTrainType = job.session.carDriveTrainType;
            session.carPerformanceIndex = job.session.carPerformanceIndex;
        }
        if (job.session.startPosition > 0) {
            session.startPosition = job.session.startPosition;
        }
        if (job.session.finishedPosition > 0) {
            session.finishedPosition = job.session.finishedPosition;
        }
        if (!job.lap) {
            session.lastModified = nowUtc();
            writer.putKeepingLaps(session);
            laps = session.laps.size();
            return;
        }
        model::FMLap lap = *job.lap;
        lap.data.clear();
        lap.session = model::SessionLink{session.id, nullptr}; // stored by id
        lap.setGameId(session.gameId());
        if (!job.isFirstLap && job.bestSectors) {
            session.bestSectors = *job.bestSectors;
        }
        session.lastModified = nowUtc();
        writer.putKeepingLaps(session);
        // The row is written once, its packets straight from the encoded
        // buffer into the column.
        writer.put(lap, encoded);
        laps = writer.appendLap(session.id, lap.id);
    });
    return laps;
}

struct LapWriter::Shared {
    struct Queued {
        std::uint64_t id = 0;
        model::LapJob job;
        KeepOrder order;
        // Its recovery file, written while it waits behind a job the
        // database refused for now (or is that job); removed once it is
        // committed. Empty: in memory only.
        std::filesystem::path journal;
        bool journalTried = false;
        // Not a job of this run: the laps of the recovery folder, to be
        // stored into job.databasePath. Owes no answer.
        bool keptLaps = false;
    };
    struct Answer {
        std::uint64_t id = 0;
        model::LapJobResult result;
    };

    // Worker side and hand-over, under `mutex`.
    std::mutex mutex;
    std::condition_variable wake;    // the worker: a job or the stop
    std::condition_variable drained; // close(): the queue is empty and the worker idle
    std::deque<Queued> queue;
    std::vector<Answer> answers;
    std::vector<model::SaveFailure> waitingEvents;
    std::vector<std::size_t> keptStoredEvents;
    std::size_t queuedBytes = 0; // packets of the queued jobs and the one being written
    bool stopping = false;
    bool busy = false;
    bool exited = false; // the worker has left its loop

    // Main thread only.
    std::thread worker;
    std::uint64_t nextJobId = 0;
    std::map<std::uint64_t, std::function<void(const model::LapJobResult&)>> completions;
    bool backpressure = false;
    std::function<void(std::string_view, std::size_t)> backpressureLog;
    std::function<void(model::SaveFailure)> waiting;
    std::function<void(std::size_t)> keptStored;

    void updateBackpressure() {
        const bool on = completions.size() > kBackpressureAbove;
        if (on == backpressure) {
            return;
        }
        backpressure = on;
        if (backpressureLog) {
            backpressureLog(on ? "persistLap.backpressure.on" : "persistLap.backpressure.off",
                            completions.size());
        }
    }

    // Main thread: the worker's answers to their jobs, and its news.
    void deliver() {
        std::vector<Answer> taken;
        std::vector<model::SaveFailure> events;
        std::vector<std::size_t> keptCounts;
        {
            const std::lock_guard lock(mutex);
            taken.swap(answers);
            events.swap(waitingEvents);
            keptCounts.swap(keptStoredEvents);
        }
        for (const auto failure : events) {
            if (waiting) {
                waiting(failure);
            }
        }
        for (const auto count : keptCounts) {
            if (keptStored) {
                keptStored(count);
            }
        }
        for (auto& answer : taken) {
            auto found = completions.find(answer.id);
            if (found == completions.end()) {
                continue;
            }
            auto done = std::move(found->second);
            completions.erase(found);
            updateBackpressure();
            if (done) {
                done(answer.result);
            }
        }
    }
};

namespace {

std::int64_t epochMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// The answer for a job that could not be written: kept in its recovery file
// (the one it waited in, or a new one when there is a folder for it), else
// failed with the reason.
model::LapJobResult keptOrFailed(const std::filesystem::path& folder, const model::LapJob& job,
                                 const std::filesystem::path& journal, KeepOrder order, std::string error,
                                 model::SaveFailure failure) {
    model::LapJobResult result{.error = std::move(error), .storedLapsOfSession = 0, .failure = failure};
    if (!journal.empty()) {
        result.kept = true;
        return result;
    }
    if (folder.empty()) {
        return result;
    }
    try {
        keepLapJob(folder, job, order);
        result.kept = true;
    } catch (const std::exception& e) {
        *result.error += std::string("; it could not be kept either: ") + e.what();
    }
    return result;
}

std::size_t packetBytesOf(const model::LapJob& job) {
    return job.packetBytes.size();
}

} // namespace

// The worker thread's loop and its state: its connection, the one BLOB
// buffer of every job, the journals of the jobs it holds.
class LapWriter::Worker {
public:
    using Open = std::function<std::unique_ptr<Database>(const std::filesystem::path&)>;

    Worker(std::shared_ptr<Shared> shared, Open open, LapWriterOptions options,
           std::filesystem::file_time_type startedAt)
        : shared_(std::move(shared))
        , open_(std::move(open))
        , options_(std::move(options))
        , startedAt_(startedAt) {}

    void run() {
        std::unique_lock lock(shared_->mutex);
        for (;;) {
            shared_->wake.wait(lock, [&] { return shared_->stopping || !shared_->queue.empty(); });
            if (shared_->queue.empty()) {
                // Told to stop, and nothing left.
                lock.unlock();
                closeConnection();
                lock.lock();
                if (shared_->queue.empty()) {
                    break;
                }
                continue; // a job came while the connection closed
            }
            auto queued = std::move(shared_->queue.front());
            shared_->queue.pop_front();
            shared_->busy = true;
            lock.unlock();

            if (queued.keptLaps) {
                if (!keepTheRest_) {
                    storeKept(queued.job.databasePath);
                }
                lock.lock();
                shared_->busy = false;
                if (shared_->queue.empty()) {
                    shared_->drained.notify_all();
                }
                continue;
            }
            model::LapJobResult result = write(queued);
            journals_.erase(queued.journal);

            lock.lock();
            shared_->busy = false;
            shared_->queuedBytes -= std::min(shared_->queuedBytes, packetBytesOf(queued.job));
            shared_->answers.push_back({queued.id, std::move(result)});
            if (shared_->queue.empty()) {
                shared_->drained.notify_all();
            }
            lock.unlock();
            post();
            lock.lock();
        }
        shared_->exited = true;
        shared_->drained.notify_all();
    }

private:
    using Queued = Shared::Queued;

    // How the tries of one write ended.
    struct Outcome {
        std::optional<std::size_t> storedLaps; // committed
        std::exception_ptr error;
        model::SaveFailure failure = model::SaveFailure::none;
        bool stopped = false; // the writer stops while the job waits
    };

    void post() {
        options_.post([weak = std::weak_ptr<Shared>(shared_)] {
            if (const auto owner = weak.lock()) {
                owner->deliver();
            }
        });
    }

    model::LapJobResult write(Queued& queued) {
        // Once a job waiting on the database was kept at the stop, the rest
        // are kept at once: each try would wait out the busy time again.
        if (keepTheRest_) {
            return keptOrFailed(options_.recoveryFolder, queued.job, queued.journal, queued.order,
                                "the writer stopped before the database took the lap", *keepTheRest_);
        }
        if (queued.job.databasePath.empty()) {
            return keptOrFailed(options_.recoveryFolder, queued.job, queued.journal, queued.order,
                                "no database is open", model::SaveFailure::noDatabase);
        }
        const Outcome outcome = attempt(queued.job.databasePath, &queued, [&](Database& database) {
            return writeLapJob(database, queued.job, encoded_);
        });
        if (outcome.storedLaps) {
            if (!queued.journal.empty()) {
                std::error_code ignored; // a file left is found stored at the next start
                std::filesystem::remove(queued.journal, ignored);
            }
            return {.error = std::nullopt, .storedLapsOfSession = *outcome.storedLaps};
        }
        if (outcome.stopped) {
            keepTheRest_ = outcome.failure;
        }
        return keptOrFailed(options_.recoveryFolder, queued.job, queued.journal, queued.order,
                            describe(outcome.error), outcome.failure);
    }

    // The laps kept in the recovery folder, oldest first, into `database`,
    // each tried as a job is. A session with a lap left behind keeps its
    // later laps behind it too, for the next start.
    void storeKept(const std::filesystem::path& database) {
        const auto& folder = options_.recoveryFolder;
        if (folder.empty()) {
            return;
        }
        removeInterruptedKeeps(folder, startedAt_);
        std::size_t stored = 0;
        std::size_t left = 0;
        std::set<model::ObjectId> heldBack;
        for (const auto& file : keptLapFiles(folder)) {
            if (journals_.contains(file)) {
                continue; // a job of this run, queued
            }
            {
                const std::lock_guard lock(shared_->mutex);
                if (shared_->stopping) {
                    break; // the files stay for the next start
                }
            }
            model::LapJob job;
            try {
                job = readKeptLapJob(file);
            } catch (...) {
                ++left;
                continue;
            }
            if (heldBack.contains(job.session.id)) {
                ++left;
                continue;
            }
            job.databasePath = database;
            bool written = false;
            const Outcome outcome = attempt(database, nullptr, [&](Database& db) {
                written = storeKeptJob(db, job, encoded_);
                return std::size_t{0};
            });
            if (outcome.storedLaps) {
                std::error_code ignored; // a file left is found stored at the next start
                std::filesystem::remove(file, ignored);
                stored += written ? 1 : 0;
                continue;
            }
            if (outcome.stopped) {
                keepTheRest_ = outcome.failure;
                break;
            }
            heldBack.insert(job.session.id);
            ++left;
        }
        if (stored > 0) {
            {
                const std::lock_guard lock(shared_->mutex);
                shared_->keptStoredEvents.push_back(stored);
            }
            post();
        }
        if (left > 0) {
            options_.reporter->captureMessage(std::to_string(left) +
                                                  " kept laps could not be stored; their files stay",
                                              model::CrashLevel::warning);
        }
    }

    // Tries `body` on the connection to `file` until it commits, fails for
    // good, or the writer stops while it waits. `head`, the job being
    // written (none for a kept lap, whose file it is read from), goes into
    // its recovery file before the main thread hears it waits.
    Outcome attempt(const std::filesystem::path& file, Queued* head,
                    const std::function<std::size_t(Database&)>& body) {
        auto pause = options_.firstRetryPause;
        int failedTries = 0;
        bool waiting = false;
        for (;;) {
            std::exception_ptr error;
            std::optional<std::size_t> laps;
            try {
                if (!database_ || database_->file() != file) {
                    database_.reset();
                    database_ = open_(file);
                }
                if (waiting) {
                    // The pause is the wait: a try that waited in SQLite
                    // as well would keep a job sent meanwhile off the disk.
                    database_->connection().setBusyTimeout(0);
                }
                laps = body(*database_);
            } catch (...) {
                error = std::current_exception();
                database_.reset();
            }
            if (laps) {
                if (waiting) {
                    // The next job's connection waits for a lock again.
                    database_.reset();
                    {
                        const std::lock_guard lock(shared_->mutex);
                        shared_->waitingEvents.push_back(model::SaveFailure::none);
                    }
                    post();
                }
                return {.storedLaps = laps,
                        .error = nullptr,
                        .failure = model::SaveFailure::none,
                        .stopped = false};
            }
            ++failedTries;
            const auto failure = saveFailureOf(error);
            if (!mayPass(failure)) {
                // Once more on a fresh connection: a broken handle is not a lost lap.
                if (failedTries == 1) {
                    continue;
                }
                return {.storedLaps = std::nullopt, .error = error, .failure = failure, .stopped = false};
            }
            std::unique_lock lock(shared_->mutex);
            if (shared_->stopping) {
                return {.storedLaps = std::nullopt, .error = error, .failure = failure, .stopped = true};
            }
            if (!waiting) {
                waiting = true;
                // On disk before anyone hears that it waits: the job and
                // every job behind it.
                if (head != nullptr && !head->journalTried) {
                    head->journalTried = true;
                    lock.unlock();
                    journal(*head);
                    lock.lock();
                }
                journalQueued(lock);
                shared_->waitingEvents.push_back(failure);
                lock.unlock();
                post();
                lock.lock();
            }
            if (options_.retrying) {
                lock.unlock();
                options_.retrying(failedTries);
                lock.lock();
            }
            pauseJournaling(lock, pause);
            pause = std::min(pause * 2, options_.maxRetryPause);
        }
    }

    // Under the lock: writes the recovery file of every queued job that has
    // none yet, one at a time with the lock released, so that send() never
    // waits for a file.
    void journalQueued(std::unique_lock<std::mutex>& lock) {
        for (;;) {
            Queued* next = nextUnjournaled();
            if (next == nullptr) {
                return;
            }
            next->journalTried = true;
            lock.unlock();
            // A queue the close takes meanwhile keeps its elements where
            // they are, and the close reads them only after the join.
            journal(*next);
            lock.lock();
        }
    }

    Queued* nextUnjournaled() {
        for (auto& queued : shared_->queue) {
            if (!queued.keptLaps && !queued.journalTried) {
                return &queued;
            }
        }
        return nullptr;
    }

    // Under the lock: waits out `pause`, journaling every job sent
    // meanwhile the moment it is queued; returns early at the stop.
    void pauseJournaling(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds pause) {
        const auto until = std::chrono::steady_clock::now() + pause;
        for (;;) {
            journalQueued(lock);
            if (shared_->stopping) {
                return;
            }
            if (!shared_->wake.wait_until(
                    lock, until, [&] { return shared_->stopping || nextUnjournaled() != nullptr; })) {
                return;
            }
        }
    }

    // Without the lock.
    void journal(Queued& queued) {
        if (options_.recoveryFolder.empty()) {
            return;
        }
        try {
            queued.journal = keepLapJob(options_.recoveryFolder, queued.job, queued.order);
        } catch (...) {
            // It waits in memory only; the close tries to keep it again.
            return;
        }
        journals_.insert(queued.journal);
        if (options_.journaled) {
            options_.journaled(queued.job);
        }
    }

    // The writer stops with its queue drained: the write-ahead log is folded
    // into the file first, so the file alone holds every lap written (a copy
    // of the database file without its "-wal" lacks none), whichever
    // connection to it closes last.
    void closeConnection() {
        if (database_) {
            try {
                database_->connection().exec("PRAGMA wal_checkpoint(TRUNCATE)");
            } catch (...) {
                // Left to SQLite's own checkpoints; nothing is lost.
            }
        }
        database_.reset();
    }

    std::shared_ptr<Shared> shared_;
    Open open_;
    LapWriterOptions options_;
    std::filesystem::file_time_type startedAt_;
    std::unique_ptr<Database> database_;
    std::vector<std::uint8_t> encoded_;
    std::optional<model::SaveFailure> keepTheRest_;
    std::set<std::filesystem::path> journals_; // of the jobs taken and not yet answered
};

LapWriter::LapWriter(LapWriterOptions options)
    : options_(std::move(options))
    , shared_(std::make_shared<Shared>()) {
    model::required(options_.post ? &options_.post : nullptr, kOwner, "the main-thread post");
    shared_->backpressureLog = options_.backpressure;
    shared_->waiting = options_.waiting;
    shared_->keptStored = options_.keptStored;
    model::required(options_.reporter, kOwner, "a crash reporter");
}

LapWriter::~LapWriter() {
    close();
}

std::size_t LapWriter::pendingJobs() const {
    return shared_->completions.size();
}
bool LapWriter::backpressure() const {
    return shared_->backpressure;
}
std::size_t LapWriter::queuedBytes() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->queuedBytes;
}

void LapWriter::send(model::LapJob job, std::function<void(const model::LapJobResult&)> done) {
    auto& shared = *shared_;
    const auto id = shared.nextJobId++;
    const KeepOrder order{epochMs(), id};
    shared.completions.emplace(id, std::move(done));
    shared.updateBackpressure();
    bool workerLeft = false;
    std::optional<model::LapJob> overBound;
    {
        const std::lock_guard lock(shared.mutex);
        const std::size_t bytes = packetBytesOf(job);
        if (shared.queuedBytes > 0 && shared.queuedBytes + bytes > options_.queueBound) {
            overBound = std::move(job);
        } else {
            shared.queuedBytes += bytes;
            Shared::Queued queued;
            queued.id = id;
            queued.job = std::move(job);
            queued.order = order;
            shared.queue.push_back(std::move(queued));
        }
        workerLeft = shared.exited;
    }
    if (overBound) {
        // More laps wait than memory may hold: this one goes to disk now.
        auto result =
            keptOrFailed(options_.recoveryFolder, *overBound, {}, order,
                         "more laps wait for the database than memory may hold", model::SaveFailure::locked);
        {
            const std::lock_guard lock(shared.mutex);
            shared.answers.push_back({id, std::move(result)});
        }
        options_.post([weak = std::weak_ptr<Shared>(shared_)] {
            if (const auto owner = weak.lock()) {
                owner->deliver();
            }
        });
        return;
    }
    wakeWorker(workerLeft);
}

void LapWriter::storeKeptLaps(std::filesystem::path database) {
    if (options_.recoveryFolder.empty()) {
        return;
    }
    auto& shared = *shared_;
    bool workerLeft = false;
    {
        const std::lock_guard lock(shared.mutex);
        Shared::Queued kept;
        kept.job.databasePath = std::move(database);
        kept.keptLaps = true;
        // Ahead of every job not yet begun: a session's kept laps go before
        // its later ones.
        shared.queue.push_front(std::move(kept));
        workerLeft = shared.exited;
    }
    wakeWorker(workerLeft);
}

void LapWriter::wakeWorker(bool workerLeft) {
    auto& shared = *shared_;
    // A worker that has left its loop (after finish()) never sees the job:
    // `workerLeft` was read under the lock the worker leaves by.
    if (!shared.worker.joinable() || workerLeft) {
        if (shared.worker.joinable()) {
            shared.worker.join(); // it has returned: immediate
        }
        startWorker();
    }
    shared.wake.notify_one();
}

void LapWriter::startWorker() {
    auto shared = shared_;
    {
        const std::lock_guard lock(shared->mutex);
        shared->stopping = false;
        shared->exited = false;
    }
    auto open = options_.open;
    if (!open) {
        open = [reporter = options_.reporter](const std::filesystem::path& path) {
            return std::make_unique<Database>(path, reporter);
        };
    }
    shared->worker = std::thread([worker = std::make_shared<Worker>(shared, std::move(open), options_,
                                                                    startedAt_)] { worker->run(); });
}

void LapWriter::deliverAnswers() {
    shared_->deliver();
}

void LapWriter::finish() {
    auto& shared = *shared_;
    if (!shared.worker.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(shared.mutex);
        shared.stopping = true;
    }
    shared.wake.notify_all();
}

void LapWriter::close() {
    auto& shared = *shared_;
    if (shared.worker.joinable()) {
        std::deque<Shared::Queued> left;
        {
            std::unique_lock lock(shared.mutex);
            shared.drained.wait_for(lock, options_.closeBound,
                                    [&] { return (shared.queue.empty() && !shared.busy) || shared.exited; });
            left.swap(shared.queue);
            shared.stopping = true;
        }
        shared.wake.notify_all();
        // The job being written ends first (kept when it waits on the
        // database), so that the queued ones are kept after it, in order.
        shared.worker.join();
        for (auto& queued : left) {
            if (queued.keptLaps) {
                continue; // their files stay for the next start
            }
            auto result = keptOrFailed(options_.recoveryFolder, queued.job, queued.journal, queued.order,
                                       "the window closed before the database took the lap",
                                       model::SaveFailure::locked);
            const std::lock_guard lock(shared.mutex);
            shared.queuedBytes -= std::min(shared.queuedBytes, packetBytesOf(queued.job));
            shared.answers.push_back({queued.id, std::move(result)});
        }
    }
    deliverAnswers();
    auto open = std::move(shared.completions);
    shared.completions.clear();
    shared.backpressure = false;
    for (auto& [id, done] : open) {
        if (done) {
            done({.error = std::string(kLapWriterStopped), .storedLapsOfSession = 0});
        }
    }
}

} // namespace halvex::store
