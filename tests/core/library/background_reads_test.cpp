// The background reads over a user's open database, with the worker and the
// UI thread's queue as lists the test runs: a read on a read-only connection
// of its own, its answer only through the UI thread's queue, none once the
// handle has closed, and an answer even for a read that failed; then on a
// worker thread of its own, overlapping the handle's writes.

#include "library/background_reads.h"
#include "library_test_support.h"
#include "support/main_thread_queue.h"

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace halvex::library {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class BackgroundReadsTest : public ::testing::Test {
protected:
    BackgroundReadsTest() {
        harness.start(signedIn("u1"));
        storeSession(harness.db(), makeSession("u1", kDay), 2);
    }

    static void run(std::vector<std::function<void()>>& tasks) {
        for (auto& task : std::exchange(tasks, {})) {
            task();
        }
    }

    ServicesHarness harness;
    std::vector<std::function<void()>> worker;
    std::vector<std::function<void()>> uiThread;
    BackgroundReads reads{harness.services().handle(),
                          [this](std::function<void()> task) { worker.push_back(std::move(task)); },
                          [this](std::function<void()> task) { uiThread.push_back(std::move(task)); }};
};

TEST_F(BackgroundReadsTest, AReadRunsOnAConnectionOfItsOwnAndAnswersOnTheUiThread) {
    // Written through the handle before the read runs: the read sees it.
    storeSession(harness.db(), makeSession("u1", kDay + std::chrono::hours(1)), 1);
    std::size_t sessions = 0;
    bool readOnly = false;
    const store::Database* connection = nullptr;
    bool answered = false;
    ASSERT_TRUE(reads.read(
        [&](const store::Database& database) {
            sessions = database.sessionCount();
            readOnly = database.readOnly();
            connection = &database;
        },
        [&] { answered = true; }));
    EXPECT_EQ(worker.size(), 1u);
    EXPECT_TRUE(uiThread.empty());
    run(worker);
    EXPECT_EQ(sessions, 2u);
    EXPECT_TRUE(readOnly);
    EXPECT_NE(connection, &harness.db());
    EXPECT_FALSE(answered); // only on the UI thread
    run(uiThread);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(harness.reporter->exceptions().empty());
}

TEST_F(BackgroundReadsTest, AFailedReadIsReportedAndStillAnswers) {
    bool answered = false;
    ASSERT_TRUE(reads.read([](const store::Database&) { throw std::runtime_error("the read failed"); },
                           [&] { answered = true; }));
    run(worker);
    run(uiThread);
    EXPECT_TRUE(answered);
    EXPECT_EQ(harness.reporter->exceptions().size(), 1u);

    // A damaged record: reported once, by the connection that found it.
    const auto damaged = storeSession(harness.db(), makeSession("u1", kDay + std::chrono::hours(2)));
    harness.db().connection().exec(
        "UPDATE \"FMSession\" SET \"bestSectors\" = x'00112233445566' WHERE \"_id\" = x'" +
        damaged.id.toHex() + "'");
    answered = false;
    ASSERT_TRUE(reads.read([id = damaged.id](const store::Database& database) { (void)database.session(id); },
                           [&] { answered = true; }));
    run(worker);
    run(uiThread);
    EXPECT_TRUE(answered);
    EXPECT_EQ(harness.reporter->exceptions().size(), 2u);
}

TEST_F(BackgroundReadsTest, NothingAnswersOnceTheHandleHasClosed) {
    bool answered = false;
    ASSERT_TRUE(reads.read([](const store::Database&) {}, [&] { answered = true; }));
    run(worker);
    harness.services().close();
    run(uiThread);
    EXPECT_FALSE(answered);

    // Closed: nothing is asked of the worker.
    EXPECT_FALSE(reads.read([](const store::Database&) {}, [&] { answered = true; }));
    EXPECT_TRUE(worker.empty());
    EXPECT_TRUE(uiThread.empty());
}

// On a worker thread while this thread, as the UI thread, writes through the
// handle: each read, on its connection of its own, sees whole committed
// writes (a session with all of its laps or not the session), and its answer
// comes on this thread. (Under AddressSanitizer: the tsan preset builds the
// concurrency tests alone, and the library's telemetry layer does not build
// with -fsanitize=thread.)
TEST(BackgroundReadsOnAThread, ReadsOnTheWorkerSeeWholeWritesOfTheUiThread) {
    ServicesHarness harness;
    harness.start(signedIn("u1"));
    test_support::MainThreadQueue ui;
    test_support::MainThreadQueue tasks;
    std::atomic<bool> stop = false;
    std::jthread worker([&] { tasks.runUntil([&] { return stop.load(); }, 60s); });
    BackgroundReads reads(harness.services().handle(), tasks.poster(), ui.poster());

    constexpr int kReads = 20;
    int answered = 0;
    int whole = 0;
    for (int i = 0; i < kReads; ++i) {
        auto seen = std::make_shared<std::optional<bool>>();
        ASSERT_TRUE(reads.read(
            [seen](const store::Database& database) {
                bool every = true;
                for (const auto& session : database.sessionsByDate()) {
                    every = every && session.laps.size() == 3 &&
                            database.lapsOfSession(session.id, store::Packets::first).size() == 3;
                }
                *seen = every;
            },
            [&, seen] {
                ++answered;
                whole += seen->value_or(false) ? 1 : 0;
            }));
        // Meanwhile: a session and its three laps in one write.
        storeSession(harness.db(), makeSession("u1", kDay + std::chrono::minutes(i)), 3);
    }
    EXPECT_TRUE(ui.runUntil([&] { return answered == kReads; }));
    stop = true;
    tasks.poster()([] {}); // wakes the worker to see the stop
    worker.join();
    EXPECT_EQ(whole, kReads);
    EXPECT_TRUE(harness.reporter->exceptions().empty());
}

} // namespace
} // namespace halvex::library
