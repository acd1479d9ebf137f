/*
 * Checks how the throttle limits overlay snapshots to one per refresh period. offer() either sends
 * a snapshot at once or holds it and says how long the caller's timer must run; timerFired() later
 * hands over the held one. The tests play the caller, passing in the time, the period and whether
 * a timer runs, so nothing waits on a real clock.
 */
#include "live/overlay_throttle.h"

#include <chrono>

#include <gtest/gtest.h>

namespace halvex::live {
namespace {

using telemetry::TelemetryOverlaySnapshot;

using namespace std::chrono_literals;
using model::HXRefreshRate;

const SourceTime kStart = SourceTime{} + 1000s;

TelemetryOverlaySnapshot withSpeed(double speed) {
    TelemetryOverlaySnapshot s;
    s.speed = speed;
    return s;
}

TEST(OverlayThrottle, PeriodsAreWholeMilliseconds) {
    // The fraction is cut, not rounded: 1000 / 60 is 16.67 and gives 16.
    EXPECT_EQ(OverlayThrottle::periodFor(HXRefreshRate::hz60), 16ms);
    EXPECT_EQ(OverlayThrottle::periodFor(HXRefreshRate::hz30), 33ms);
    EXPECT_EQ(OverlayThrottle::periodFor(HXRefreshRate::hz10), 100ms);
}

TEST(OverlayThrottle, BurstSendsTheFirstAtOnceAndOnlyTheNewestAtTheEnd) {
    OverlayThrottle throttle;
    const auto period = OverlayThrottle::periodFor(HXRefreshRate::hz30);
    EXPECT_EQ(throttle.offer(withSpeed(1), kStart, period, false), OverlayThrottle::Offer{.sendNow = true});
    const auto second = throttle.offer(withSpeed(2), kStart + 2ms, period, false);
    // The timer covers only what is left of the period since the last send: 33 - 2 = 31 ms.
    EXPECT_EQ(second, OverlayThrottle::Offer{.startTimer = 31ms});
    // The timer runs: the third replaces the second and starts nothing.
    EXPECT_EQ(throttle.offer(withSpeed(3), kStart + 4500us, period, true), OverlayThrottle::Offer{});

    const auto sent = throttle.timerFired(kStart + 33ms, true);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->speed, 3.0);
    EXPECT_FALSE(throttle.holdsSnapshot());
    EXPECT_EQ(throttle.lastSentAt(), kStart + 33ms);
    // The held snapshot went out at 33 ms, so a further firing has nothing to send.
    EXPECT_FALSE(throttle.timerFired(kStart + 66ms, true));
}

TEST(OverlayThrottle, HeldSnapshotIsDroppedWithoutAnOverlayProcess) {
    OverlayThrottle throttle;
    const auto period = OverlayThrottle::periodFor(HXRefreshRate::hz30);
    ASSERT_TRUE(throttle.offer(withSpeed(1), kStart, period, false).sendNow);
    ASSERT_TRUE(throttle.offer(withSpeed(2), kStart + 1ms, period, false).startTimer);
    // The false means no overlay process: the snapshot is discarded, not kept for later, and the
    // last send time stays.
    EXPECT_FALSE(throttle.timerFired(kStart + 33ms, false));
    EXPECT_FALSE(throttle.holdsSnapshot());
    EXPECT_EQ(throttle.lastSentAt(), kStart);
}

TEST(OverlayThrottle, SendsAgainOnceAPeriodHasPassed) {
    OverlayThrottle throttle;
    const auto period = OverlayThrottle::periodFor(HXRefreshRate::hz60);
    ASSERT_TRUE(throttle.offer(withSpeed(1), kStart, period, false).sendNow);
    // 15.9 ms are 15 whole milliseconds: held.
    EXPECT_EQ(throttle.offer(withSpeed(2), kStart + 15900us, period, false),
              OverlayThrottle::Offer{.startTimer = 1ms});
    // Exactly one period is enough, and a running timer does not hold the new snapshot back.
    EXPECT_TRUE(throttle.offer(withSpeed(3), kStart + 16ms, period, true).sendNow);
    EXPECT_EQ(throttle.lastSentAt(), kStart + 16ms);
    // The held one is older than the one just sent: its timer sends nothing.
    EXPECT_FALSE(throttle.holdsSnapshot());
    EXPECT_FALSE(throttle.timerFired(kStart + 17ms, true));
}

} // namespace
} // namespace halvex::live
