#pragma once

// The analysis screens' background work (lap insights, the comparison,
// session insights, the dyno, the lap picker): a job decodes and computes on
// the runner's thread pool, never on the UI thread, and hands its result to
// the UI thread by a queued call that carries the job's generation.
//
// A screen keeps one AnalysisJob per kind of work. Starting a job stops the
// one before it (through the stop token the job checks, the decoder's
// DecodeOptions::stop); of the results that reach the UI thread only the
// newest job's is applied, never one of a job that was stopped or cancelled,
// so a screen's outputs always come from one whole job. A job may report its
// progress (0..1), which reaches the UI thread at most once every 100 ms.
//
// What a job's work captures must be its own (values, shared immutable
// data): it runs on another thread. The callbacks run on the UI thread only,
// and never after their AnalysisJob has gone.

#include "model/job_generations.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

#include <QObject>
#include <QThreadPool>

namespace halvex::app {

class AnalysisRunner {
public:
    struct Options {
        // Jobs running at once; the others wait in order.
        int maxThreads = 2;
        // The progress throttle's clock.
        model::ProgressThrottle::Clock clock = std::chrono::steady_clock::now;
    };

    // Made on the UI thread, which its queued calls reach.
    explicit AnalysisRunner(Options options);
    AnalysisRunner();
    ~AnalysisRunner();
    AnalysisRunner(const AnalysisRunner&) = delete;
    AnalysisRunner& operator=(const AnalysisRunner&) = delete;

    // The program ends: jobs not started yet are dropped, no new one starts,
    // and the running ones (their screens have stopped them) are waited for.
    void close();

private:
    friend class AnalysisJob;

    // False after close(): nothing runs.
    bool submit(std::function<void()> task);
    QObject* receiver() { return &receiver_; }
    const model::ProgressThrottle::Clock& clock() const { return options_.clock; }

    Options options_;
    // Declared before the pool, so the pool has finished before it goes.
    QObject receiver_;
    QThreadPool pool_;
    bool closed_ = false;
};

// One screen's slot for one kind of job, on the UI thread.
class AnalysisJob {
public:
    // What the work is given: its stop token, checked often, and the progress
    // it reports (0..1).
    struct Context {
        std::stop_token stop;
        std::function<void(double)> progress;

        bool stopRequested() const { return stop.stop_requested(); }
    };

    template <typename Result>
    using Work = std::function<std::optional<Result>(const Context&)>;

    // The runner must outlive the slot.
    explicit AnalysisJob(AnalysisRunner& runner);
    // Cancels the job that runs.
    ~AnalysisJob();
    AnalysisJob(const AnalysisJob&) = delete;
    AnalysisJob& operator=(const AnalysisJob&) = delete;

    // Stops the job before and runs `work` on the runner. Its result goes to
    // `done`, what it throws to `failed`; a work that gives none (it saw its
    // stop) gives nothing. `progress` hears the reports.
    template <typename Result>
    void start(Work<Result> work, std::function<void(Result)> done,
               std::function<void(std::exception_ptr)> failed, std::function<void(double)> progress = {}) {
        Deliver deliver = [done = std::move(done), failed = std::move(failed)](std::shared_ptr<void> result,
                                                                               std::exception_ptr error) {
            if (error) {
                if (failed) {
                    failed(error);
                }
                return;
            }
            done(std::move(*std::static_pointer_cast<Result>(result)));
        };
        startErased(
            [work = std::move(work)](const Context& context) -> std::shared_ptr<void> {
                auto result = work(context);
                return result ? std::make_shared<Result>(std::move(*result)) : nullptr;
            },
            std::move(deliver), std::move(progress));
    }

    // Stops the job that runs; nothing of it is applied.
    void cancel();
    // A job was started and has neither been cancelled nor handed its outcome over.
    bool running() const;

private:
    using Deliver = std::function<void(std::shared_ptr<void> result, std::exception_ptr error)>;
    struct State;

    void startErased(std::function<std::shared_ptr<void>(const Context&)> work, Deliver deliver,
                     std::function<void(double)> progress);

    AnalysisRunner& runner_;
    std::shared_ptr<State> state_;
};

} // namespace halvex::app
