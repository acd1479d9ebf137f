/*
 * Keeps the database handle, decides whether it may be used, and runs writes that lapse when the
 * handle changes. A write remembers the generation it was asked under, which is compared again
 * inside the write transaction. attach() raises the generation, while close() and a starting
 * restore make canUseNow() false; all three also trip the token that work on other threads polls.
 * ReadyGate holds back callbacks until the start-up open has ended.
 */
#include "library/store_handle.h"

#include <stdexcept>
#include <utility>

namespace halvex::library {

void ReadyGate::complete() {
    if (state_ != State::pending) {
        return;
    }
    // The state changes before the callbacks run, so one that calls whenDone() again is answered
    // at once instead of being queued.
    state_ = State::ready;
    finish();
}

void ReadyGate::fail(std::exception_ptr error) {
    if (state_ != State::pending) {
        return;
    }
    state_ = State::failed;
    error_ = std::move(error);
    finish();
}

void ReadyGate::whenDone(std::function<void(std::exception_ptr)> then) {
    if (state_ == State::pending) {
        waiting_.push_back(std::move(then));
        return;
    }
    then(error_);
}

void ReadyGate::finish() {
    // Moved out first, so the loop does not walk the member list while callbacks run.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& then : waiting) {
        then(error_);
    }
}

StoreHandle::StoreHandle(StoreClock& clock, std::shared_ptr<model::CrashReporter> reporter,
                         BackupServices& backups)
    : clock_(clock)
    , reporter_(std::move(reporter))
    , backups_(backups)
    , queueTimer_(clock.createTimer()) {
    if (!reporter_) {
        throw std::invalid_argument("StoreHandle needs a crash reporter");
    }
}

StoreHandle::~StoreHandle() {
    queueTimer_->stop();
}

bool StoreHandle::canUseNow() const {
    return initialized_ && !closing_ && !restoring_ && database_ != nullptr;
}

store::Database& StoreHandle::database() const {
    // Tests only that a handle is there; the closing, restoring and initialised flags are the
    // business of canUseNow().
    if (!database_) {
        throw ReleasedHandleError();
    }
    return *database_;
}

void StoreHandle::stopWork() {
    // The old token stays set for good and later work takes a fresh one. Resetting a single shared
    // flag could let a job miss the stop between two polls.
    workToken_->store(true);
    workToken_ = std::make_shared<std::atomic<bool>>(false);
}

void StoreHandle::setRestoring(bool restoring) {
    // Only the change from false to true stops work; repeating true or ending the restore leaves
    // the token alone.
    if (restoring && !restoring_) {
        stopWork();
    }
    restoring_ = restoring;
}

void StoreHandle::attach(std::unique_ptr<store::Database> database) {
    database_ = std::move(database);
    // Raised before the listeners run, so they see the new handle and its generation. A write
    // queued under generation 3 finds 4 and is dropped.
    ++generation_;
    stopWork();
    std::erase_if(attachListeners_, [](const auto& listener) { return listener.expired(); });
    // A copy: a listener may add another.
    const auto listeners = attachListeners_;
    for (const auto& weak : listeners) {
        if (const auto listener = weak.lock()) {
            (*listener)();
        }
    }
}

std::shared_ptr<void> StoreHandle::onAttached(std::function<void()> attached) {
    auto listener = std::make_shared<std::function<void()>>(std::move(attached));
    // Only a weak pointer is kept, so letting go of the returned token ends the listening.
    attachListeners_.push_back(listener);
    return listener;
}

void StoreHandle::close() {
    // Set first and never cleared, so canUseNow() is false from here on, whatever the other flags
    // say.
    closing_ = true;
    stopWork();
    queue_.clear();
    queueTimer_->stop();
    database_.reset();
}

void StoreHandle::whenInitialized(std::function<void(std::exception_ptr)> then) {
    // Null while closing does not mean that the database is open; a callback that needs it must
    // still ask canUseNow().
    if (closing_ || initialized_) {
        then(nullptr);
        return;
    }
    ready_.whenDone(std::move(then));
}

void StoreHandle::runGuarded(int generation, const WriteBody& body) {
    database().write([&](store::Writer& writer) {
        // A restore or a close between the request and now: change nothing.
        if (!canUseNow() || generation_ != generation) {
            return;
        }
        body(writer);
    });
}

bool StoreHandle::writeNow(const WriteBody& body) {
    if (!canUseNow()) {
        return false;
    }
    runGuarded(generation_, body);
    return true;
}

bool StoreHandle::queueWrite(WriteBody body) {
    if (!canUseNow()) {
        return false;
    }
    queue_.push_back({generation_, std::move(body)});
    // One firing drains the whole queue, so a timer already running also serves this write.
    if (!queueTimer_->isActive()) {
        queueTimer_->start(std::chrono::milliseconds(0), [this] { drainQueue(); });
    }
    return true;
}

void StoreHandle::drainQueue() {
    while (!queue_.empty()) {
        // Taken out before it runs, so the body may queue more writes or close the handle, which
        // clears the queue. Writes added meanwhile are reached by this same loop.
        const QueuedWrite next = std::move(queue_.front());
        queue_.pop_front();
        if (!canUseNow() || generation_ != next.generation) {
            continue;
        }
        try {
            runGuarded(next.generation, next.body);
        } catch (...) {
            // Caught for each write, so one failure does not hold up those behind it.
            reportWrite(std::current_exception());
        }
    }
}

void StoreHandle::report(std::exception_ptr error) const {
    if (!error || isReleasedHandleError(error)) {
        return;
    }
    reporter_->captureException(std::move(error));
}

void StoreHandle::reportWrite(std::exception_ptr error) const {
    if (!error || isReleasedHandleError(error)) {
        return;
    }
    // Comes before the capture, which moves the error away.
    backups_.reportLowStorageIfNeeded(error);
    reporter_->captureException(std::move(error));
}

void StoreHandle::reportMessage(std::string message) const {
    reporter_->captureMessage(std::move(message), model::CrashLevel::error);
}

} // namespace halvex::library
