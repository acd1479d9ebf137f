#pragma once

// Runs the general planner for the strategy results page on a thread of its
// own. The request is copied in and the plans are moved out, so the thread
// shares nothing with its owner. The search is abandoned when the owner
// cancels it or when 20 s have passed since it started; a time-out is
// reported and answered as such.
//
//     StrategyWorker worker;
//     worker.start(request, [page](StrategyReply reply) {
//         // on the worker's thread: hand the reply to the page's thread
//     });

#include "model/crash_reporter.h"
#include "strategy/stint_planner.h"

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

namespace halvex::strategy {

// What the results page derives from the practice session.
struct StrategyRequest {
    double pitStopTime = 0.0; // s per stop
    int numbersOfLaps = 0;    // race length
    // Mandatory stops + 1 when there is at least one, else 0.
    int minimumStints = 0;
    double averageLapTime = 0.0;              // s, on the practice tyre
    TireType startingTire = TireType::Medium; // the tyre the practice laps were driven on
    double averageTireWear = 0.0;             // percent per lap, as on Medium
    double averageFuel = 0.0;                 // percent of the tank per lap
};

// The plans for a request; `shouldStop` abandons the search (empty result).
std::vector<Plan> loadStrategies(const StrategyRequest& request, const std::function<bool()>& shouldStop,
                                 model::CrashReporter& reporter);

inline constexpr std::chrono::seconds kStrategyTimeLimit{20};

enum class StrategyOutcome {
    planned,  // `plans` holds the answer, possibly empty
    timedOut, // the search passed kStrategyTimeLimit
    failed,   // the worker could not run
};

struct StrategyReply {
    StrategyOutcome outcome = StrategyOutcome::planned;
    std::vector<Plan> plans;
};

class StrategyWorker {
public:
    using Clock = std::chrono::steady_clock;
    // Called once per run, on the worker's thread. It must not block on the
    // owner's thread and must not call start or cancel.
    using ReplyHandler = std::function<void(StrategyReply)>;

    struct Options {
        std::function<Clock::time_point()> now;         // empty: Clock::now
        std::shared_ptr<model::CrashReporter> reporter; // required
    };

    // Throws std::invalid_argument without a reporter.
    explicit StrategyWorker(Options options);
    ~StrategyWorker(); // cancels
    StrategyWorker(const StrategyWorker&) = delete;
    StrategyWorker& operator=(const StrategyWorker&) = delete;

    // Starts a run; a run still going is cancelled first. When no thread can
    // be started the failure is reported and `onReply` gets `failed` at once.
    void start(StrategyRequest request, ReplyHandler onReply);

    // Stops the run at its next check and waits for its thread: once this
    // returns no reply comes, and a cancelled run never answers.
    void cancel();

private:
    Clock::time_point now() const;

    Options options_;
    std::jthread thread_;
};

} // namespace halvex::strategy
