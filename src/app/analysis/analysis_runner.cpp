/*
 * Runs a job's work on a thread pool and brings its progress and outcome back to the receiver's
 * thread by queued calls. startErased() takes a ticket from the slot's State, wraps the work in a
 * task and submits it. The worker uses only the ticket, the throttle and a weak pointer it passes
 * on; State itself is read and changed on the receiver's thread, which is why it needs no lock.
 */
#include "app/analysis/analysis_runner.h"

#include <algorithm>

#include <QMetaObject>

namespace halvex::app {

AnalysisRunner::AnalysisRunner(Options options)
    : options_(std::move(options)) {
    // A maxThreads of 0 or below becomes 1.
    pool_.setMaxThreadCount(std::max(1, options_.maxThreads));
}

AnalysisRunner::AnalysisRunner()
    : AnalysisRunner(Options{}) {}

AnalysisRunner::~AnalysisRunner() {
    close();
}

void AnalysisRunner::close() {
    // The order matters: refuse new tasks, drop the queued ones, then wait for those running.
    // Nothing here stops running work, so jobs not cancelled beforehand block this call until they
    // return. The flag is a plain bool, so close() and submit() belong on the same thread.
    closed_ = true;
    pool_.clear();
    pool_.waitForDone();
}

bool AnalysisRunner::submit(std::function<void()> task) {
    if (closed_) {
        return false;
    }
    pool_.start(std::move(task));
    return true;
}

// The slot's side that queued calls reach: they hold it weakly, so a call
// that arrives after the slot has gone does nothing.
struct AnalysisJob::State {
    model::JobGenerations generations;
    Deliver deliver;
    std::function<void(double)> progress;
};

AnalysisJob::AnalysisJob(AnalysisRunner& runner)
    : runner_(runner)
    , state_(std::make_shared<State>()) {}

// Does not wait for the worker. Its token reports the stop, and calls still queued find the weak
// pointer expired.
AnalysisJob::~AnalysisJob() {
    cancel();
}

void AnalysisJob::cancel() {
    state_->generations.cancel();
}

bool AnalysisJob::running() const {
    return state_->generations.running();
}

void AnalysisJob::startErased(std::function<std::shared_ptr<void>(const Context&)> work, Deliver deliver,
                              std::function<void(double)> progress) {
    // Begun before the callbacks are replaced, so a late call from the previous job fails the
    // generation check instead of reaching the new job's callbacks.
    const model::JobTicket ticket = state_->generations.begin();
    state_->deliver = std::move(deliver);
    state_->progress = std::move(progress);
    std::weak_ptr<State> slot = state_;
    QObject* receiver = runner_.receiver();
    auto throttle = std::make_shared<model::ProgressThrottle>(runner_.clock());
    const bool submitted = runner_.submit([ticket, work = std::move(work), slot, receiver, throttle] {
        const std::uint64_t generation = ticket.generation;
        // Captures by reference, so the work must not keep this function after it returns. The
        // queued call inside takes copies, because it may run later than that.
        Context context{.stop = ticket.stop, .progress = [&](double reported) {
                            const auto shown = throttle->offer(reported);
                            if (!shown || ticket.stop.stop_requested()) {
                                return;
                            }
                            QMetaObject::invokeMethod(
                                receiver,
                                [slot, generation, value = *shown] {
                                    const auto state = slot.lock();
                                    if (state && state->generations.accepts(generation) && state->progress) {
                                        state->progress(value);
                                    }
                                },
                                Qt::QueuedConnection);
                        }};
        std::shared_ptr<void> result;
        std::exception_ptr error;
        try {
            result = work(context);
        } catch (...) {
            error = std::current_exception();
        }
        // A stopped job stays silent even if its work threw.
        if (ticket.stop.stop_requested() || (!result && !error)) {
            return;
        }
        QMetaObject::invokeMethod(
            receiver,
            [slot, generation, result = std::move(result), error] {
                // Checked again here because the job may be cancelled or replaced while this call
                // waits in the queue. The local pointer also keeps State alive if the callback
                // destroys the AnalysisJob.
                const auto state = slot.lock();
                if (!state || !state->generations.accepts(generation)) {
                    return;
                }
                // Marked finished before the callback, so running() is already false there and a
                // job the callback starts is not ended by this line.
                state->generations.finished(generation);
                // A copy: the callback may start the next job, which replaces it.
                const Deliver handOver = state->deliver;
                handOver(result, error);
            },
            Qt::QueuedConnection);
    });
    if (!submitted) {
        // The runner was closed, so no outcome will ever arrive; without this, running() would
        // stay true. Neither callback is called.
        state_->generations.cancel();
    }
}

} // namespace halvex::app
