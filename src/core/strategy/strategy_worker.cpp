/*
 * Packs a strategy request into a callable that a std::jthread runs, with the deadline fixed
 * before the thread starts. On that thread the planner polls a predicate joining the stop token
 * and the deadline, and the handler then gets exactly one reply unless the run was cancelled.
 * start and cancel both change thread_ without a lock, so their calls must not overlap.
 */
#include "strategy/strategy_worker.h"

#include <exception>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace halvex::strategy {

std::vector<Plan> loadStrategies(const StrategyRequest& request, const std::function<bool()>& shouldStop,
                                 model::CrashReporter& reporter) {
    PlanOptions options;
    options.shouldStop = shouldStop;
    return getStrategy(request.numbersOfLaps, request.minimumStints, request.startingTire,
                       request.pitStopTime, request.averageLapTime, request.averageTireWear,
                       request.averageFuel, options, reporter);
}

StrategyWorker::StrategyWorker(Options options)
    : options_(std::move(options)) {
    if (!options_.reporter) {
        throw std::invalid_argument("StrategyWorker needs a crash reporter");
    }
}

StrategyWorker::~StrategyWorker() {
    cancel();
}

StrategyWorker::Clock::time_point StrategyWorker::now() const {
    return options_.now ? options_.now() : Clock::now();
}

void StrategyWorker::start(StrategyRequest request, ReplyHandler onReply) {
    cancel();
    const auto deadline = now() + kStrategyTimeLimit;
    // Captures copies of the clock and reporter instead of `this`, so the running thread never
    // reads options_.
    auto run = [request, onReply, deadline, clock = options_.now,
                reporter = options_.reporter](const std::stop_token& stop) {
        bool timedOut = false;
        const auto shouldStop = [&] {
            // Tested before the clock, so a cancelled run is not marked as timed out by this
            // check.
            if (stop.stop_requested()) {
                return true;
            }
            if ((clock ? clock() : Clock::now()) >= deadline) {
                timedOut = true;
            }
            return timedOut;
        };
        StrategyReply reply;
        try {
            reply.plans = loadStrategies(request, shouldStop, *reporter);
        } catch (...) {
            reporter->captureException(std::current_exception());
            reply = {StrategyOutcome::failed, {}};
        }
        if (stop.stop_requested()) {
            return;
        }
        // Replaces whatever the search returned, since plans from an abandoned search are not an
        // answer.
        if (timedOut) {
            reporter->captureMessage("[StrategyPlanningResults] strategy compute timeout (20s)",
                                     model::CrashLevel::warning);
            reply = {StrategyOutcome::timedOut, {}};
        }
        onReply(std::move(reply));
    };
    try {
        thread_ = std::jthread(std::move(run));
    } catch (const std::system_error&) {
        // The handler was copied into the callable, so it is still usable here; this reply arrives
        // on the caller's thread.
        options_.reporter->captureException(std::current_exception());
        onReply({StrategyOutcome::failed, {}});
    }
}

void StrategyWorker::cancel() {
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
}

} // namespace halvex::strategy
