#pragma once

// Runs the overlay's live re-plan (strategy::getRealTimeStrategy) on a thread
// of its own, so that the lap completion on the overlay's UI thread never
// waits for the planner. Only the newest request is planned: one that arrives
// while another runs replaces any request still waiting. An answer that took
// longer than the time limit is dropped and reported, since the race has moved
// on by then.

#include "model/crash_reporter.h"
#include "strategy/live_strategy.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace halvex::overlay {

inline constexpr std::chrono::seconds kReplanTimeLimit{10};

class OverlayReplanWorker {
public:
    using Clock = std::chrono::steady_clock;
    // Called on the worker's thread with the plans and the request's generation;
    // it must hand them to the owner's thread and return.
    using ReplyHandler = std::function<void(std::vector<strategy::Plan>, std::uint64_t generation)>;

    OverlayReplanWorker(std::shared_ptr<model::CrashReporter> reporter, ReplyHandler onReply,
                        std::function<Clock::time_point()> now = {});
    ~OverlayReplanWorker();
    OverlayReplanWorker(const OverlayReplanWorker&) = delete;
    OverlayReplanWorker& operator=(const OverlayReplanWorker&) = delete;

    void request(strategy::LiveStrategyInput input, std::uint64_t generation);

private:
    struct Request {
        strategy::LiveStrategyInput input;
        std::uint64_t generation = 0;
        Clock::time_point at;
    };

    void run(std::stop_token stop);
    Clock::time_point now() const { return now_ ? now_() : Clock::now(); }

    std::shared_ptr<model::CrashReporter> reporter_;
    ReplyHandler onReply_;
    std::function<Clock::time_point()> now_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<Request> waiting_;
    std::jthread thread_;
};

} // namespace halvex::overlay
