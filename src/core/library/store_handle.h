#pragma once

// The main window's database handle and the flags around it: who is signed
// in, whether the start-up open has finished (and how), whether the services
// are closing or a restore is replacing the file, and the generation, which
// counts the handles opened so far. Every service of the session store checks
// canUseNow() before it touches the database.
//
// Guarded writes: a write captures the generation when it is asked for and
// does nothing when, by the time it runs, the services are closing, a restore
// runs or another handle has been opened. writeNow() runs at once;
// queueWrite() runs after the current work, in the order asked, like the
// asynchronous write transactions the edits start and do not wait for.
//
// One thread (the user-interface thread) uses it.

#include "library/store_clock.h"
#include "library/store_neighbours.h"
#include "model/crash_reporter.h"
#include "model/released_handle.h"
#include "model/value_types.h"
#include "store/database.h"
#include "store/store_error.h"

#include <atomic>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace halvex::library {

// The released-handle test lives beside the crash reporter, so that every
// layer (the recorder too) can tell it from a real fault.
using model::isReleasedHandleError;
using model::kReleasedHandleText;

// The database was asked for while no handle is open: closed, not yet opened,
// or being replaced. Callers answer empty and report nothing.
class ReleasedHandleError : public store::StoreError {
public:
    ReleasedHandleError()
        : StoreError(std::string(kReleasedHandleText)) {}
};

// The end of the start-up open: pending until then, then ready or failed with
// the error that stopped it. Completed at most once.
class ReadyGate {
public:
    enum class State { pending, ready, failed };

    State state() const { return state_; }
    std::exception_ptr error() const { return error_; }

    // The first of complete() and fail() wins; later calls do nothing.
    void complete();
    void fail(std::exception_ptr error);

    // Runs `then` with null on success or with the open's error: at once when
    // the gate is completed, otherwise when it completes.
    void whenDone(std::function<void(std::exception_ptr)> then);

private:
    void finish();

    State state_ = State::pending;
    std::exception_ptr error_;
    std::vector<std::function<void(std::exception_ptr)>> waiting_;
};

class StoreHandle {
public:
    using WriteBody = std::function<void(store::Writer&)>;

    // The references must outlive the handle.
    // Throws std::invalid_argument without a reporter.
    StoreHandle(StoreClock& clock, std::shared_ptr<model::CrashReporter> reporter, BackupServices& backups);
    ~StoreHandle();
    StoreHandle(const StoreHandle&) = delete;
    StoreHandle& operator=(const StoreHandle&) = delete;

    const model::HXUser& currentUser() const { return currentUser_; }
    void setCurrentUser(model::HXUser user) { currentUser_ = std::move(user); }

    bool initialized() const { return initialized_; }
    void markInitialized() { initialized_ = true; }
    bool closing() const { return closing_; }
    bool restoring() const { return restoring_; }
    // A restore that starts stops the work off this thread (workToken).
    void setRestoring(bool restoring);
    int generation() const { return generation_; }
    bool isOpen() const { return database_ != nullptr; }

    // Initialised, not closing, not restoring, and a handle is open.
    bool canUseNow() const;

    // The open handle; ReleasedHandleError when there is none.
    store::Database& database() const;
    // A handle was opened: it becomes the handle and the generation moves on,
    // and the attach listeners are told.
    void attach(std::unique_ptr<store::Database> database);
    // `attached` runs after each later attach() (a restore replaced the
    // file), while the returned token lives.
    [[nodiscard]] std::shared_ptr<void> onAttached(std::function<void()> attached);
    // The services close: closing for good, the handle released, queued
    // writes dropped.
    void close();

    // Set once work begun off this thread on the handle's file (a transfer
    // file's merge, on a connection of its own) must stop before it commits:
    // the services close, a restore starts or another handle is attached.
    // Work takes the token when it starts; any thread may read it.
    using WorkToken = std::shared_ptr<const std::atomic<bool>>;
    WorkToken workToken() const { return workToken_; }

    ReadyGate& ready() { return ready_; }
    // Completes at once (null) when closing or initialised; otherwise when the
    // start-up open ends, with its error when it failed.
    void whenInitialized(std::function<void(std::exception_ptr)> then);

    // A guarded write, now. False when the database cannot be used (nothing
    // runs); throws what the write throws.
    bool writeNow(const WriteBody& body);
    // A guarded write after the current work. False when the database cannot
    // be used now (nothing is queued). A queued write's error is reported.
    bool queueWrite(WriteBody body);
    std::size_t queuedWrites() const { return queue_.size(); }

    // Errors of reads: the released-handle error is dropped, any other goes
    // to the crash-report service.
    void report(std::exception_ptr error) const;
    // Errors of writes: as report(), and each also to the low-storage check.
    void reportWrite(std::exception_ptr error) const;
    // A message for the crash-report service.
    void reportMessage(std::string message) const;

    // The crash-report client (thread-safe), for work off this thread.
    const std::shared_ptr<model::CrashReporter>& reporter() const { return reporter_; }

    StoreClock& clock() const { return clock_; }
    model::Timestamp now() const { return recordTime(clock_.now()); }

private:
    struct QueuedWrite {
        int generation;
        WriteBody body;
    };

    void runGuarded(int generation, const WriteBody& body);
    void stopWork();
    void drainQueue();

    StoreClock& clock_;
    std::shared_ptr<model::CrashReporter> reporter_;
    BackupServices& backups_;
    model::HXUser currentUser_;
    std::unique_ptr<store::Database> database_;
    bool initialized_ = false;
    bool closing_ = false;
    bool restoring_ = false;
    int generation_ = 0;
    ReadyGate ready_;
    std::shared_ptr<std::atomic<bool>> workToken_ = std::make_shared<std::atomic<bool>>(false);
    std::deque<QueuedWrite> queue_;
    std::unique_ptr<StoreTimer> queueTimer_;
    std::vector<std::weak_ptr<std::function<void()>>> attachListeners_;
};

} // namespace halvex::library
