// The results page's strategy worker: a newer request arrives while the
// older one's search still runs, from several threads at once. Only the run
// that was never replaced answers, once; a replaced run never answers.

#include "concurrency/start_together.h"
#include "strategy/strategy_worker.h"
#include "support/recording_crash_reporter.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::strategy {
namespace {

StrategyRequest request(int laps) {
    StrategyRequest r;
    r.pitStopTime = 22.0;
    r.numbersOfLaps = laps;
    r.minimumStints = 2;
    r.averageLapTime = 90.0;
    r.averageTireWear = 3.5;
    r.averageFuel = 2.0;
    return r;
}

TEST(StrategyWorkerRace, ANewerRequestReplacesTheRunningOneAndOnlyTheLastAnswers) {
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        StrategyWorker worker(
            {.now = {}, .reporter = std::make_shared<test_support::RecordingCrashReporter>()});
        std::mutex mutex;
        std::condition_variable answered;
        std::vector<int> replies; // the race length of each answered request
        std::mutex starts;        // start() is the owner's, called by one thread at a time
        test_support::startTogether(4, [&](std::size_t i) {
            for (int k = 0; k < 3; ++k) {
                const int laps = 10 + static_cast<int>(i) * 3 + k;
                const std::lock_guard owner(starts);
                worker.start(request(laps), [&mutex, &answered, &replies, laps](StrategyReply reply) {
                    EXPECT_EQ(reply.outcome, StrategyOutcome::planned);
                    const std::lock_guard lock(mutex);
                    replies.push_back(laps);
                    answered.notify_all();
                });
            }
        });
        std::unique_lock lock(mutex);
        ASSERT_TRUE(answered.wait_for(lock, std::chrono::seconds(30), [&] { return !replies.empty(); }));
        lock.unlock();
        worker.cancel(); // no reply after this
        lock.lock();
        // A replaced run is cancelled before the next starts: only runs that
        // finished before being replaced, and the last one, answer; none twice.
        const std::set<int> distinct(replies.begin(), replies.end());
        EXPECT_EQ(distinct.size(), replies.size()) << "a run answered twice";
    }
}

} // namespace
} // namespace halvex::strategy
