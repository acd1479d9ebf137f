// The analysis runner's job slots on the real thread pool: progress reaches
// the UI thread at most once an interval of the runner's clock, a result
// reaches it through the event loop only, a failure goes to its own
// callback, a cancelled job's outcome is dropped, and a closed runner starts
// nothing.

#include "app/analysis/analysis_runner.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;

constexpr int kWaitMs = 20000;

TEST(AnalysisRunnerTest, ProgressIsThrottledAndTheResultArrivesOnTheUiThread) {
    // The throttle's clock moves only when the job moves it.
    std::atomic<std::int64_t> nowMs{0};
    AnalysisRunner runner({.maxThreads = 1, .clock = [&] {
                               return std::chrono::steady_clock::time_point{} +
                                      std::chrono::milliseconds(nowMs.load());
                           }});
    AnalysisJob job(runner);
    std::vector<double> progress;
    std::optional<int> result;
    std::thread::id worker;
    job.start<int>(
        [&](const AnalysisJob::Context& context) -> std::optional<int> {
            worker = std::this_thread::get_id();
            context.progress(0.1);
            context.progress(0.2); // within the interval: dropped
            nowMs += 100;
            context.progress(0.5);
            return 42;
        },
        [&](int value) { result = value; }, [](std::exception_ptr) { ADD_FAILURE() << "failed"; },
        [&](double p) { progress.push_back(p); });
    EXPECT_TRUE(job.running());
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, kWaitMs));
    EXPECT_EQ(*result, 42);
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(progress, (std::vector<double>{0.1, 0.5}));
    EXPECT_FALSE(job.running());
}

TEST(AnalysisRunnerTest, AFailureGoesToItsCallbackAndACancelledJobGivesNothing) {
    AnalysisRunner runner;
    AnalysisJob job(runner);
    std::optional<std::string> failure;
    job.start<int>(
        [](const AnalysisJob::Context&) -> std::optional<int> { throw std::runtime_error("broken"); },
        [](int) { ADD_FAILURE() << "a result"; },
        [&](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                failure = e.what();
            }
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return failure.has_value(); }, kWaitMs));
    EXPECT_EQ(*failure, "broken");

    // Cancelled while it runs: its result, given anyway, is never handed over.
    std::atomic<bool> release{false};
    std::atomic<bool> ended{false};
    job.start<int>(
        [&](const AnalysisJob::Context&) -> std::optional<int> {
            while (!release.load()) {
                std::this_thread::yield();
            }
            ended = true;
            return 7;
        },
        [](int) { ADD_FAILURE() << "a cancelled job's result"; }, [](std::exception_ptr) { ADD_FAILURE(); });
    job.cancel();
    EXPECT_FALSE(job.running());
    release = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.load(); }, kWaitMs));
    QCoreApplication::processEvents();
    runner.close();
    QCoreApplication::processEvents();
}

TEST(AnalysisRunnerTest, AClosedRunnerStartsNothing) {
    AnalysisRunner runner;
    runner.close();
    AnalysisJob job(runner);
    bool ran = false;
    job.start<int>(
        [&](const AnalysisJob::Context&) -> std::optional<int> {
            ran = true;
            return 1;
        },
        [](int) {}, [](std::exception_ptr) {});
    EXPECT_FALSE(job.running());
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace halvex::app
