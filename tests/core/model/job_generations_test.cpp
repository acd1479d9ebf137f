/*
 * Checks the bookkeeping that decides whether a job's result still applies, and a throttle that
 * thins out progress values. begin hands out a ticket with a generation and a stop token; accepts,
 * finished and cancel then act on the current generation. The throttle reads time from a function,
 * so its test never sleeps.
 */
#include "model/job_generations.h"

#include <chrono>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::model {
namespace {

using namespace std::chrono_literals;

TEST(JobGenerations, OnlyTheNewestUncancelledJobIsApplied) {
    JobGenerations jobs;
    EXPECT_FALSE(jobs.running());
    const JobTicket first = jobs.begin();
    EXPECT_TRUE(jobs.running());
    EXPECT_TRUE(jobs.accepts(first.generation));
    EXPECT_FALSE(first.stop.stop_requested());

    // A newer job stops the older one, whose result no longer applies.
    const JobTicket second = jobs.begin();
    EXPECT_TRUE(first.stop.stop_requested());
    EXPECT_FALSE(jobs.accepts(first.generation));
    EXPECT_TRUE(jobs.accepts(second.generation));
    jobs.finished(first.generation);
    EXPECT_TRUE(jobs.running()) << "an older job's end does not end the newer";
    jobs.finished(second.generation);
    EXPECT_FALSE(jobs.running());

    // A cancelled job: stopped, and not applied even though it is the last.
    const JobTicket third = jobs.begin();
    jobs.cancel();
    EXPECT_TRUE(third.stop.stop_requested());
    EXPECT_FALSE(jobs.accepts(third.generation));
    EXPECT_FALSE(jobs.running());
}

TEST(ProgressThrottle, DeliversAtMostOnceAnInterval) {
    auto now = std::chrono::steady_clock::time_point{} + 1h;
    // Captures now by reference, so adding to it moves the throttle's clock.
    ProgressThrottle throttle([&] { return now; });
    std::vector<double> delivered;
    const auto offer = [&](double p) {
        if (const auto d = throttle.offer(p)) {
            delivered.push_back(*d);
        }
    };
    offer(0.1);
    now += 40ms;
    offer(0.2);
    now += 59ms;
    offer(0.3);
    now += 1ms;
    offer(0.4);
    now += 150ms;
    offer(1.7);
    now += 100ms;
    offer(-0.5);
    // At 0 ms 0.1 passes, 0.2 at 40 ms and 0.3 at 99 ms are dropped, and 0.4 passes at exactly 100
    // ms. Later values are clamped: 1.7 to 1.0, -0.5 to 0.0.
    EXPECT_EQ(delivered, (std::vector<double>{0.1, 0.4, 1.0, 0.0}));
}

} // namespace
} // namespace halvex::model
