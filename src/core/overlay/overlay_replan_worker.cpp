/*
 * A single thread takes requests from a one-place mailbox guarded by mutex_, plans them with the
 * lock released and passes the plans to the reply handler. A newer request overwrites one still
 * waiting but never interrupts the one being planned. An exception is reported and the loop goes
 * on until the stop token ends it.
 */
#include "overlay/overlay_replan_worker.h"

#include "model/required.h"

#include <exception>
#include <string>

namespace halvex::overlay {

OverlayReplanWorker::OverlayReplanWorker(std::shared_ptr<model::CrashReporter> reporter, ReplyHandler onReply,
                                         std::function<Clock::time_point()> now)
    : reporter_(model::required(std::move(reporter), "OverlayReplanWorker", "a crash reporter"))
    , onReply_(std::move(onReply))
    , now_(std::move(now))
    , thread_([this](std::stop_token stop) { run(stop); }) {}

OverlayReplanWorker::~OverlayReplanWorker() {
    thread_.request_stop();
    wake_.notify_all();
}

void OverlayReplanWorker::request(strategy::LiveStrategyInput input, std::uint64_t generation) {
    {
        std::lock_guard lock(mutex_);
        waiting_ = Request{std::move(input), generation, now()};
    }
    wake_.notify_all();
}

void OverlayReplanWorker::run(std::stop_token stop) {
    while (true) {
        Request next;
        {
            std::unique_lock lock(mutex_);
            // False only when a stop is requested and nothing waits; a request left waiting is
            // still planned, but its answer is then held back.
            if (!wake_.wait(lock, stop, [this] { return waiting_.has_value(); })) {
                return;
            }
            next = std::move(*waiting_);
            waiting_.reset();
        }
        try {
            auto plans = strategy::getRealTimeStrategy(next.input, *reporter_);
            // The age counts from request(), so waiting behind an earlier plan is included: 4 s of
            // waiting and 7 s of planning make 11 s, and the answer is dropped.
            if (now() - next.at > kReplanTimeLimit) {
                reporter_->captureMessage("Live strategy re-plan took longer than " +
                                              std::to_string(kReplanTimeLimit.count()) +
                                              " s; its answer is dropped",
                                          model::CrashLevel::warning);
                continue;
            }
            if (!stop.stop_requested() && onReply_) {
                onReply_(std::move(plans), next.generation);
            }
        } catch (...) {
            reporter_->captureMessage("Error processing new lap: " +
                                          model::describeError(std::current_exception()),
                                      model::CrashLevel::error);
        }
    }
}

} // namespace halvex::overlay
