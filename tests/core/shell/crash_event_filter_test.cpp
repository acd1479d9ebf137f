/*
 * Tests the filter that stops the same error from being reported again within a minute. The filter
 * reads its time from a function supplied by the fixture, so the tests move a fake clock instead
 * of waiting. Each event is reduced to a key of user, exception type and value, and the filter
 * remembers the send time of a limited number of keys. Events without an exception bypass all
 * this.
 */
#include "shell/crash_event_filter.h"

#include <chrono>
#include <string>

#include <gtest/gtest.h>

namespace halvex::shell {
namespace {

using namespace std::chrono_literals;

class CrashEventFilterTest : public testing::Test {
protected:
    static CrashEventSummary error(std::optional<std::string> user, std::string type, std::string value) {
        return {std::move(user), CrashEventException{std::move(type), std::move(value)}};
    }

    // Offsets count from the fixed starting time, not from the previous call, so at(61s) after
    // at(59s) advances the clock by two seconds.
    void at(std::chrono::seconds offset) { now_ = std::chrono::steady_clock::time_point{} + 1h + offset; }

    std::chrono::steady_clock::time_point now_ = std::chrono::steady_clock::time_point{} + 1h;
    // The lambda reads now_ on every call, so a later at() takes effect without rebuilding the
    // filter.
    CrashEventDeduplicator filter_{[this] { return now_; }};
};

// A refused event does not restart the minute. The send at 61 s blocks 120 s, only 59 s later, but
// 121 s passes even though an attempt was refused a second before.
TEST_F(CrashEventFilterTest, SendsTheSameErrorOnceAMinuteCountedFromTheLastSend) {
    const auto boom = error("u1", "StateError", "boom");
    const struct {
        std::chrono::seconds at;
        bool sent;
    } timeline[] = {{0s, true}, {59s, false}, {61s, true}, {120s, false}, {121s, true}, {181s, true}};
    for (const auto& step : timeline) {
        at(step.at);
        EXPECT_EQ(filter_.shouldSend(boom), step.sent) << step.at.count() << " s";
    }
}

// The limit is inclusive: an age of exactly 60 s is already enough.
TEST_F(CrashEventFilterTest, SendsAtExactlySixtySeconds) {
    const auto boom = error("u1", "StateError", "boom");
    EXPECT_TRUE(filter_.shouldSend(boom));
    at(60s);
    EXPECT_TRUE(filter_.shouldSend(boom));
}

TEST_F(CrashEventFilterTest, KeysByUserTypeAndValue) {
    EXPECT_TRUE(filter_.shouldSend(error("u1", "StateError", "boom")));
    EXPECT_TRUE(filter_.shouldSend(error("u1", "StateError", "bang")));
    EXPECT_TRUE(filter_.shouldSend(error("u2", "StateError", "boom")));
    EXPECT_TRUE(filter_.shouldSend(error(std::nullopt, "StateError", "boom")));
    EXPECT_TRUE(filter_.shouldSend(error("u1", "RangeError", "boom")));
    EXPECT_FALSE(filter_.shouldSend(error("u1", "StateError", "bang")));
}

TEST_F(CrashEventFilterTest, NeverFiltersAnEventWithoutException) {
    const CrashEventSummary message{"u1", std::nullopt};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(filter_.shouldSend(message));
    }
}

TEST(CrashEventKey, NamesMissingPartsAnonAndUnknown) {
    EXPECT_EQ(CrashEventDeduplicator::keyOf("u1", {"StateError", "boom"}), "u1|StateError:boom");
    EXPECT_EQ(CrashEventDeduplicator::keyOf(std::nullopt, {"StateError", "boom"}), "anon|StateError:boom");
    // A missing value leaves the part after the colon empty, while a missing type gets a
    // placeholder word.
    EXPECT_EQ(CrashEventDeduplicator::keyOf("u1", {std::nullopt, std::nullopt}), "u1|unknown:");
}

TEST_F(CrashEventFilterTest, ForgetsTheOldestKeysBeyondTheLast256) {
    const auto numbered = [](std::size_t i) { return error("u1", "E", std::to_string(i)); };
    // The bound is inclusive, so 257 different keys are sent, one more than the filter remembers.
    // The clock stands still, so only forgetting can let a key through again.
    for (std::size_t i = 0; i <= CrashEventDeduplicator::kRememberedKeys; ++i) {
        ASSERT_TRUE(filter_.shouldSend(numbered(i)));
    }
    // Key 0 has been pushed out by 256 newer ones and goes out again; key 1
    // is still remembered.
    EXPECT_TRUE(filter_.shouldSend(numbered(0)));
    EXPECT_FALSE(filter_.shouldSend(numbered(CrashEventDeduplicator::kRememberedKeys)));
    // Sending key 0 again took up a place and pushed out key 1, by then the oldest, so key 1
    // passes too.
    EXPECT_TRUE(filter_.shouldSend(numbered(1)));
}

TEST_F(CrashEventFilterTest, ARepeatedSendKeepsItsKeyAmongTheNewest) {
    const auto numbered = [](std::size_t i) { return error("u1", "E", std::to_string(i)); };
    ASSERT_TRUE(filter_.shouldSend(numbered(0)));
    at(10s);
    ASSERT_TRUE(filter_.shouldSend(numbered(1)));
    at(60s);
    ASSERT_TRUE(filter_.shouldSend(numbered(0))); // sent again: now newer than key 1
    // Keys 2 to 256 are 255 new ones. Together with keys 0 and 1 that is one too many, and the
    // oldest by last send, key 1, is dropped.
    for (std::size_t i = 2; i <= CrashEventDeduplicator::kRememberedKeys; ++i) {
        ASSERT_TRUE(filter_.shouldSend(numbered(i)));
    }
    EXPECT_FALSE(filter_.shouldSend(numbered(0)));
    EXPECT_TRUE(filter_.shouldSend(numbered(1))); // forgotten, though still inside its minute
}

} // namespace
} // namespace halvex::shell
