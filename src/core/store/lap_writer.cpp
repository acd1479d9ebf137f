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
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

    // Main thread: the worker's answers to their jobs, and its waiting news.
    void deliver() {
        std::vector<Answer> taken;
        std::vector<model::SaveFailure> events;
        {
            const std::lock_guard lock(mutex);
            taken.swap(answers);
            events.swap(waitingEvents);
        }
        for (const auto failure : events) {
            if (waiting) {
                waiting(failure);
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
// when there is a folder for it, else failed with the reason.
model::LapJobResult keptOrFailed(const std::filesystem::path& folder, const model::LapJob& job,
                                 KeepOrder order, std::string error, model::SaveFailure failure) {
    model::LapJobResult result{.error = std::move(error), .storedLapsOfSession = 0, .failure = failure};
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

LapWriter::LapWriter(LapWriterOptions options)
    : options_(std::move(options))
    , shared_(std::make_shared<Shared>()) {
    model::required(options_.post ? &options_.post : nullptr, kOwner, "the main-thread post");
    shared_->backpressureLog = options_.backpressure;
    shared_->waiting = options_.waiting;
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
    bool needWorker = !shared.worker.joinable();
    std::optional<model::LapJob> overBound;
    {
        const std::lock_guard lock(shared.mutex);
        const std::size_t bytes = packetBytesOf(job);
        if (shared.queuedBytes > 0 && shared.queuedBytes + bytes > options_.queueBound) {
            overBound = std::move(job);
        } else {
            shared.queuedBytes += bytes;
            shared.queue.push_back({id, std::move(job), order});
        }
        // A worker that has left its loop (after finish()) never sees it:
        // checked under the lock the worker leaves by.
        needWorker = needWorker || shared.exited;
    }
    if (overBound) {
        // More laps wait than memory may hold: this one goes to disk now.
        auto result =
            keptOrFailed(options_.recoveryFolder, *overBound, order,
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
    if (needWorker) {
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
    shared->worker = std::thread([shared, open = std::move(open), options = options_] {
        std::unique_ptr<Database> database;
        // The BLOB of the lap being written: one buffer for every job of the
        // worker, so a lap does not allocate its packets' size anew.
        std::vector<std::uint8_t> encoded;
        const auto run = [&](const model::LapJob& job) {
            if (!database || database->file() != job.databasePath) {
                database.reset();
                database = open(job.databasePath);
            }
            return writeLapJob(*database, job, encoded);
        };
        const auto posted = [&] {
            options.post([weak = std::weak_ptr<Shared>(shared)] {
                if (const auto owner = weak.lock()) {
                    owner->deliver();
                }
            });
        };
        // Once a job waiting on the database was kept at the stop, the rest
        // are kept at once: each try would wait out the busy time again.
        std::optional<model::SaveFailure> keepTheRest;
        // Writes one job, trying again while its failure may pass.
        const auto write = [&](const Shared::Queued& queued) {
            if (keepTheRest) {
                return keptOrFailed(options.recoveryFolder, queued.job, queued.order,
                                    "the writer stopped before the database took the lap", *keepTheRest);
            }
            if (queued.job.databasePath.empty()) {
                return keptOrFailed(options.recoveryFolder, queued.job, queued.order, "no database is open",
                                    model::SaveFailure::noDatabase);
            }
            auto pause = options.firstRetryPause;
            int failedTries = 0;
            bool told = false;
            for (;;) {
                std::exception_ptr error;
                try {
                    model::LapJobResult stored{.error = std::nullopt, .storedLapsOfSession = run(queued.job)};
                    if (told) {
                        const std::lock_guard lock(shared->mutex);
                        shared->waitingEvents.push_back(model::SaveFailure::none);
                    }
                    return stored;
                } catch (...) {
                    error = std::current_exception();
                    database.reset();
                }
                ++failedTries;
                const auto failure = saveFailureOf(error);
                if (mayPass(failure)) {
                    std::unique_lock lock(shared->mutex);
                    if (shared->stopping) {
                        lock.unlock();
                        keepTheRest = failure;
                        return keptOrFailed(options.recoveryFolder, queued.job, queued.order, describe(error),
                                            failure);
                    }
                    if (!told) {
                        told = true;
                        shared->waitingEvents.push_back(failure);
                        lock.unlock();
                        posted();
                        lock.lock();
                    }
                    if (options.retrying) {
                        lock.unlock();
                        options.retrying(failedTries);
                        lock.lock();
                    }
                    shared->wake.wait_for(lock, pause, [&] { return shared->stopping; });
                    pause = std::min(pause * 2, options.maxRetryPause);
                    continue;
                }
                // Once more on a fresh connection: a broken handle is not a lost lap.
                if (failedTries == 1) {
                    continue;
                }
                return keptOrFailed(options.recoveryFolder, queued.job, queued.order, describe(error),
                                    failure);
            }
        };
        std::unique_lock lock(shared->mutex);
        for (;;) {
            shared->wake.wait(lock, [&] { return shared->stopping || !shared->queue.empty(); });
            if (shared->queue.empty()) {
                break; // stopping, and nothing left
            }
            auto queued = std::move(shared->queue.front());
            shared->queue.pop_front();
            shared->busy = true;
            lock.unlock();

            model::LapJobResult result = write(queued);

            lock.lock();
            shared->busy = false;
            shared->queuedBytes -= std::min(shared->queuedBytes, packetBytesOf(queued.job));
            shared->answers.push_back({queued.id, std::move(result)});
            if (shared->queue.empty()) {
                shared->drained.notify_all();
            }
            lock.unlock();
            posted();
            lock.lock();
        }
        shared->exited = true;
        shared->drained.notify_all();
    });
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
            auto result = keptOrFailed(options_.recoveryFolder, queued.job, queued.order,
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
