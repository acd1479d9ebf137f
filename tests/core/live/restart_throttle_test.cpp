/*
 * Feeds the throttle made-up times and checks what it decides for each restart. A test calls
 * request to get a decision and performed to record when a restart really ran; the next decision
 * is measured from that record. Quick repeats raise an attempt count that lengthens the wait and
 * ends in a pause.
 */
#include "live/restart_throttle.h"

#include <chrono>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::live {
namespace {

using namespace std::chrono_literals;
using Action = RestartThrottle::Action;

// All times are offsets from this point, so no test reads a clock or sleeps.
const SourceTime kStart = SourceTime{} + 1000s;

TEST(RestartThrottle, FirstRestartAndOnesAfterTwoSecondsRunAtOnce) {
    RestartThrottle throttle;
    EXPECT_EQ(throttle.request(kStart).action, Action::performNow);
    throttle.performed(kStart);
    // No game running: the 5 s silence restarts each run at once.
    for (int i = 1; i <= 10; ++i) {
        const auto at = kStart + 5s * i;
        EXPECT_EQ(throttle.request(at), (RestartThrottle::Decision{Action::performNow, 0ms, 0}));
        throttle.performed(at);
    }
}

TEST(RestartThrottle, WholeSecondsDecide) {
    RestartThrottle throttle;
    throttle.performed(kStart);
    // 1999 ms is not rounded up to two seconds, so this request still has to wait.
    EXPECT_EQ(throttle.request(kStart + 1999ms).action, Action::performLater);
    // The request above already counted as an attempt, so the 2 s case needs a throttle of its
    // own.
    RestartThrottle other;
    other.performed(kStart);
    EXPECT_EQ(other.request(kStart + 2s).action, Action::performNow);
}

TEST(RestartThrottle, QuickRestartsWaitLongerThenPause) {
    RestartThrottle throttle;
    auto now = kStart;
    throttle.performed(now);
    // Each request comes 1 s after the restart before it was performed.
    std::vector<RestartThrottle::Decision> decisions;
    for (int i = 0; i < 5; ++i) {
        now += 1s;
        const auto d = throttle.request(now);
        decisions.push_back(d);
        // The restart runs after its delay, so the requests come at 1, 4, 9, 16 and 25 s: the
        // second is 1 + 2 + 1.
        now += d.delay;
        throttle.performed(now);
    }
    EXPECT_EQ(decisions, (std::vector<RestartThrottle::Decision>{{Action::performLater, 2s, 1},
                                                                 {Action::performLater, 4s, 2},
                                                                 {Action::performLater, 6s, 3},
                                                                 {Action::performLater, 8s, 4},
                                                                 {Action::performLater, 10s, 5}}));

    now += 1s;
    EXPECT_EQ(throttle.request(now), (RestartThrottle::Decision{Action::pause, 10s, 6}));
    throttle.pauseEnded();
    EXPECT_EQ(throttle.attempts(), 0);
    // With no last restart left to measure from, the next request runs at once.
    EXPECT_FALSE(throttle.lastRestartAt());
    EXPECT_EQ(throttle.request(now + 10s).action, Action::performNow);
}

TEST(RestartThrottle, QuietPeriodResetsTheCount) {
    RestartThrottle throttle;
    throttle.performed(kStart);
    ASSERT_EQ(throttle.request(kStart + 1s).delay, 2s);
    throttle.performed(kStart + 3s);
    // Three seconds after the last restart the count falls from 1 to 0, so the next quick request
    // waits 2 s again, not 4 s.
    EXPECT_EQ(throttle.request(kStart + 6s).action, Action::performNow);
    EXPECT_EQ(throttle.attempts(), 0);
    throttle.performed(kStart + 6s);
    EXPECT_EQ(throttle.request(kStart + 7s).delay, 2s);
}

} // namespace
} // namespace halvex::live
