/*
 * Runs the planner through its background worker and checks the reply, the time limit and
 * cancelling. A request goes in through start(), and the reply comes back through a handler, which
 * a ReplyBox turns into a future the test can wait on. The box is written by the handler and read
 * by the test, so it has to be created before the worker and destroyed after it. The clock and the
 * reporter are passed in, which lets the timeout be tested without waiting for it.
 */
#include "strategy/strategy_worker.h"
#include "support/failing_crash_reporter.h"
#include "support/recording_crash_reporter.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

namespace halvex::strategy {
namespace {

using namespace std::chrono_literals;

// The practice figures of a 20-lap race: Medium, 90 s, 2 % wear, 1 % fuel, 25 s stops.
StrategyRequest twentyLaps() {
    StrategyRequest request;
    request.pitStopTime = 25.0;
    request.numbersOfLaps = 20;
    request.averageLapTime = 90.0;
    request.startingTire = TireType::Medium;
    request.averageTireWear = 2.0;
    request.averageFuel = 1.0;
    return request;
}

// Collects the one reply of a run; waiting gives up after `timeout`.
class ReplyBox {
public:
    StrategyWorker::ReplyHandler handler() {
        // Holds a bare pointer to the box, so the box must not go away while a run can still
        // answer. A second reply would make set_value throw, and the count is raised before that.
        return [this](StrategyReply reply) {
            ++calls_;
            promise_.set_value(std::move(reply));
        };
    }
    // Can deliver once: get() empties the future, and a later wait_for on it is not valid. An
    // empty result means that no reply came in time.
    std::optional<StrategyReply> wait(std::chrono::seconds timeout = 30s) {
        if (future_.wait_for(timeout) != std::future_status::ready) {
            return std::nullopt;
        }
        return future_.get();
    }
    int calls() const { return calls_; }

private:
    std::promise<StrategyReply> promise_;
    // Must stay below promise_, because members are initialised in the order they are declared and
    // this one asks the promise for its future.
    std::future<StrategyReply> future_ = promise_.get_future();
    std::atomic<int> calls_{0};
};

TEST(StrategyWorker, AnswersWithThePlannersPlans) {
    auto reporter = std::make_shared<test_support::RecordingCrashReporter>();
    ReplyBox box; // outlives the worker's thread
    StrategyWorker worker({.now = {}, .reporter = reporter});
    worker.start(twentyLaps(), box.handler());
    const auto reply = box.wait();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->outcome, StrategyOutcome::planned);
    // The same request planned by a direct call is the reference, so this checks that the worker
    // passes figures and plans through unchanged.
    EXPECT_EQ(reply->plans, loadStrategies(twentyLaps(), {}, test_support::failOnReport()));
    EXPECT_EQ(reply->plans.size(), 3u);
    EXPECT_TRUE(reporter->messages().empty());
}

TEST(StrategyWorker, GivesUpAfterTwentySeconds) {
    auto reporter = std::make_shared<test_support::RecordingCrashReporter>();
    // The first reading starts the run; every later one is past its limit.
    const auto start = StrategyWorker::Clock::time_point{} + 1h;
    auto readings = std::make_shared<std::atomic<int>>(0);
    ReplyBox box;
    // Later readings lie exactly 20 s after the first, so reaching the limit already counts as a
    // timeout. The clock owns its counter through a shared pointer and does not depend on the
    // test's locals.
    StrategyWorker worker({.now = [start, readings] { return (*readings)++ == 0 ? start : start + 20s; },
                           .reporter = reporter});
    auto request = twentyLaps();
    request.numbersOfLaps = 300;
    worker.start(request, box.handler());
    const auto reply = box.wait();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->outcome, StrategyOutcome::timedOut);
    EXPECT_TRUE(reply->plans.empty());
    const auto messages = reporter->messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, "[StrategyPlanningResults] strategy compute timeout (20s)");
    EXPECT_EQ(messages[0].level, model::CrashLevel::warning);
}

TEST(StrategyWorker, NoReplyOnceCancelReturns) {
    // Shared and copied into the handler, so that the counters outlive both the worker and the
    // block around it and can be read after the two are gone.
    auto replies = std::make_shared<std::atomic<int>>(0);
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    auto lateReplies = std::make_shared<std::atomic<int>>(0);
    {
        ReplyBox box;
        StrategyWorker worker({.now = {}, .reporter = test_support::failOnReportShared()});
        auto request = twentyLaps();
        request.numbersOfLaps = 300;
        worker.start(request, [=](StrategyReply) {
            ++*replies;
            if (*cancelled) {
                ++*lateReplies;
            }
        });
        worker.cancel();
        *cancelled = true;
        // The run may have finished before the cancel, so one reply is allowed. What may not
        // happen is a reply after the flag was set.
        EXPECT_LE(replies->load(), 1);

        // The worker runs again after a cancel, and a new start replaces a run.
        worker.start(request, [](StrategyReply) {});
        // Replaces the 300-lap run just started. Three plans and a single call show that the box
        // received the answer to this request and not one from the run it replaced.
        worker.start(twentyLaps(), box.handler());
        const auto reply = box.wait();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->plans.size(), 3u);
        EXPECT_EQ(box.calls(), 1);
    }
    // Checked after the block, when the worker has been destroyed, so a reply that slipped out
    // during the later runs or the shutdown would be counted too.
    EXPECT_EQ(lateReplies->load(), 0);
}

} // namespace
} // namespace halvex::strategy
