/*
 * Checks the small decision rules of the overlay's telemetry link: which datagram lengths count,
 * how often to tick, when to restart or pause, which panels to refresh, and whether a user id
 * reply is acceptable. Times are passed in as arguments, so no test waits for a real clock. Only
 * the restart backoff keeps state between calls, and it needs to be told of each restart performed
 * for the next request to be judged.
 */
#include "overlay/overlay_link_rules.h"

#include <chrono>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace halvex::overlay {
namespace {

using namespace std::chrono_literals;

TEST(OverlayLinkRules, DatagramLengths) {
    // In this table 290 to 530 is the accepted range, both ends included; 331 lies inside it but
    // counts only as a sign of life.
    const std::pair<std::size_t, DatagramVerdict> table[] = {
        {0, DatagramVerdict::refuse},   {289, DatagramVerdict::refuse}, {290, DatagramVerdict::keep},
        {313, DatagramVerdict::keep},   {314, DatagramVerdict::keep},   {331, DatagramVerdict::aliveOnly},
        {521, DatagramVerdict::keep},   {530, DatagramVerdict::keep},   {531, DatagramVerdict::refuse},
        {1500, DatagramVerdict::refuse}};
    for (const auto& [length, verdict] : table) {
        EXPECT_EQ(classifyDatagram(length), verdict) << length;
    }
}

TEST(OverlayLinkRules, TickerPeriodFollowsTheDisplay) {
    // The period is 1000 / hz rounded and kept between 1 and 16 ms: 144 gives 6.94, so 7, and 30
    // would give 33 but is held at 16. For 0, 1 and NaN the result is 7, not a limit.
    const std::pair<double, int> table[] = {
        {60.0, 16}, {144.0, 7}, {240.0, 4},  {30.0, 16},
        {0.0, 7},   {1.0, 7},   {2000.0, 1}, {std::numeric_limits<double>::quiet_NaN(), 7}};
    for (const auto& [hz, ms] : table) {
        EXPECT_EQ(tickerIntervalMs(hz), ms) << hz;
    }
}

TEST(OverlayLinkRules, BackoffPausesAfterThreeQuickRestarts) {
    RestartBackoff backoff;
    OverlayTime t{};
    backoff.performed(t);
    // Each restart comes 500 ms after the last, so the delays grow to 1, 2 and 3 s; the fourth
    // request gets the pause.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        t += 500ms;
        const auto d = backoff.request(t);
        EXPECT_FALSE(d.pause);
        EXPECT_EQ(d.delay, std::chrono::seconds(attempt));
        backoff.performed(t); // performed within 2 s of the previous one again
    }
    t += 500ms;
    const auto pause = backoff.request(t);
    EXPECT_TRUE(pause.pause);
    EXPECT_EQ(pause.delay, 5s);
    EXPECT_EQ(pause.attempts, 4);
    EXPECT_EQ(tooManyRestartsMessage(pause.attempts), "Too many overlay telemetry restart attempts (4)");
    backoff.pauseEnded();
    EXPECT_EQ(backoff.request(t + 5s).delay, 0ms);
    // A restart 2 s or more after the last one starts the count again.
    backoff.performed(t);
    t += 2500ms;
    EXPECT_EQ(backoff.request(t).delay, 0ms);
    EXPECT_EQ(backoff.attempts(), 0);
}

TEST(OverlayLinkRules, RefreshIdsPerGameAndSetting) {
    auto all = [](std::string_view) { return true; };
    auto ids = [](const std::vector<std::string_view>& list) {
        // A set is used because only membership is checked, not the order of the ids.
        return std::set<std::string_view>(list.begin(), list.end());
    };
    EXPECT_TRUE(ids(fastRefreshIds(model::GameId::forzaMotorsport, all)).contains("startingRaceInputs"));
    EXPECT_FALSE(ids(fastRefreshIds(model::GameId::forzaMotorsport, all)).contains("radar"));
    EXPECT_TRUE(ids(fastRefreshIds(model::GameId::projectMotorRacing, all)).contains("radar"));
    EXPECT_FALSE(ids(fastRefreshIds(model::GameId::projectMotorRacing, all)).contains("startingRaceInputs"));
    EXPECT_EQ(fastRefreshIds(model::GameId::f125, all).size(), 5u);
    // The predicate receives the setting's name, which differs from the id returned:
    // deltaBarWidget switches deltaBar.
    const auto noDeltaBar =
        fastRefreshIds(model::GameId::f125, [](std::string_view s) { return s != "deltaBarWidget"; });
    EXPECT_FALSE(ids(noDeltaBar).contains("deltaBar"));
    EXPECT_EQ(slowRefreshIds([](std::string_view s) { return s == "lapTimesWidgetOverlay"; }),
              std::vector<std::string_view>{"lapTimes"});
}

TEST(OverlayLinkRules, SlowPanelsAtMostEvery120MsUnlessDirty) {
    const OverlayTime t{};
    EXPECT_TRUE(slowPanelsDue(std::nullopt, false, t));
    EXPECT_FALSE(slowPanelsDue(t, false, t + 119ms));
    EXPECT_TRUE(slowPanelsDue(t, true, t + 1ms));
    EXPECT_TRUE(slowPanelsDue(t, false, t + 120ms));
}

TEST(OverlayLinkRules, UserIdReply) {
    std::string error;
    EXPECT_EQ(parseUserIdReply(R"({"userId":"4f1c-99ab"})", error), "4f1c-99ab");
    const char* refused[] = {R"({"userId":"../../etc"})",
                             R"({"userId":""})",
                             R"({"userId":7})",
                             R"({"user":"a"})",
                             R"(["userId"])",
                             R"({"userId":"a)",
                             ""};
    for (const char* reply : refused) {
        // Cleared for each reply, so the message has to come from this call.
        error.clear();
        EXPECT_FALSE(parseUserIdReply(reply, error).has_value()) << reply;
        EXPECT_FALSE(error.empty()) << reply;
    }
    // Every character here is allowed, so it is the length of 65 that gets the id refused.
    EXPECT_FALSE(parseUserIdReply(std::string(R"({"userId":")") + std::string(65, 'a') + "\"}", error));
    EXPECT_FALSE(parseUserIdReply(std::string(5000, ' '), error));
}

} // namespace
} // namespace halvex::overlay
