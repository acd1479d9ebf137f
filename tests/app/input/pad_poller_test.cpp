/*
 * Runs the pad poller on a manual clock with a reader that counts its calls, so the number of
 * reads after a given time is exact. The poller owns the reader, while the count lives in the
 * fixture and can still be checked once both are gone. A callback inside the read lets a test
 * throw or destroy the poller at that very point.
 */
#include "app/input/pad_poller.h"
#include "manual_clock.h"
#include "support/recording_crash_reporter.h"

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;

class CountingReader final : public platform::PadReader {
public:
    explicit CountingReader(int& reads, std::function<void()> onRead = {})
        : reads_(reads)
        , onRead_(std::move(onRead)) {}
    void setHandlers(PressHandlers, ReleaseHandler) override {}
    // Counts before the callback runs, so a read that throws is counted too.
    void read() override {
        ++reads_;
        if (onRead_) {
            onRead_();
        }
    }

private:
    int& reads_;
    std::function<void()> onRead_;
};

class PadPollerTest : public ::testing::Test {
protected:
    std::shared_ptr<testing::ManualClock> clock_ = std::make_shared<testing::ManualClock>();
    std::shared_ptr<test_support::RecordingCrashReporter> reporter_ =
        std::make_shared<test_support::RecordingCrashReporter>();
    int reads_ = 0;
};

TEST_F(PadPollerTest, ReadsEvery30MsWhileRunning) {
    PadPoller poller(clock_, std::make_unique<CountingReader>(reads_), reporter_);
    clock_->advance(100ms);
    EXPECT_EQ(reads_, 0);
    poller.start();
    poller.start(); // once is enough
    // Reads fall at 30 and 60 ms; the third comes at 90, with the next millisecond. A second timer
    // from the second start() would raise the count.
    clock_->advance(89ms);
    EXPECT_EQ(reads_, 2);
    clock_->advance(1ms);
    EXPECT_EQ(reads_, 3);
    poller.stop();
    clock_->advance(1s);
    EXPECT_EQ(reads_, 3);
    EXPECT_FALSE(poller.running());
}

TEST_F(PadPollerTest, AFailingReadIsReportedOnceAndTheReadingGoesOn) {
    PadPoller poller(
        clock_, std::make_unique<CountingReader>(reads_, [] { throw std::runtime_error("pad"); }), reporter_);
    poller.start();
    // 300 ms at 30 ms each gives ten reads, all of them throwing, yet one report.
    clock_->advance(300ms);
    EXPECT_EQ(reads_, 10);
    EXPECT_EQ(reporter_->reportsWith("gamepads", "step", "readPad"), 1U);
}

TEST_F(PadPollerTest, AHandlerMayEndThePollerDuringARead) {
    // Declared empty first, because the reader's callback has to refer to it.
    std::unique_ptr<PadPoller> poller;
    poller = std::make_unique<PadPoller>(
        clock_, std::make_unique<CountingReader>(reads_, [&] { poller.reset(); }), reporter_);
    poller->start();
    clock_->advance(1s);
    EXPECT_EQ(reads_, 1);
    EXPECT_EQ(poller, nullptr);
}

} // namespace
} // namespace halvex::app
