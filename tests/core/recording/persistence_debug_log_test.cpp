/*
 * Runs the persistence debug log in a temporary folder with hand-driven timers and a fixed clock.
 * Events go in through the log; a test then advances the timers or closes the log before it parses
 * the file back, one JSON object per line. The setting is read through a callback on a fixture
 * flag, so a test can switch it after the log is built. Failures show up in the recording crash
 * reporter instead of reaching the caller.
 */
#include "recording/persistence_debug_log.h"
#include "support/manual_live_timers.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace halvex::recording {
namespace {

using namespace std::chrono_literals;

std::vector<nlohmann::ordered_json> readLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(file);
    // A missing file gives an empty list, since the first getline fails; a malformed line makes
    // parse throw and fails the test.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::ordered_json::parse(line));
    }
    return lines;
}

class PersistenceDebugLogTest : public ::testing::Test {
protected:
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    test_support::ManualLiveTimers timers;
    bool enabled = true;
    // Declared last because it takes the folder, the reporter and the timer factory, and members
    // are built in declaration order.
    PersistenceDebugLog log{{.dataFolder = folder.path() / "data",
                             .enabled = [this] { return enabled; },
                             .reporter = reporter,
                             .makeTimer = timers.factory(),
                             .now = [] { return std::chrono::system_clock::time_point{} + 1700000000s; }}};
};

TEST_F(PersistenceDebugLogTest, WithTheSettingOffNothingIsCreated) {
    enabled = false;
    log.log("saveLap.enqueued", {{"lapNumber", 3}});
    EXPECT_FALSE(log.ensureOpen());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data" / kPersistenceDebugFolder));
    EXPECT_EQ(timers.starts(), 0u);
}

TEST_F(PersistenceDebugLogTest, EventsWithinOneBurstShareOneFlush) {
    log.log("persistLap.success", {{"lapNumber", 1}});
    log.log("persistLap.success", {{"lapNumber", 2}});
    log.log("persistLap.backpressure.on", {{"pendingJobs", 3}});
    // Only the first of the three events starts a timer; the other two join its pending flush.
    EXPECT_EQ(timers.starts(), 1u);
    timers.advance(500ms);
    EXPECT_EQ(timers.activeTimers(), 0u);

    const auto lines = readLines(log.file());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2]["event"], "persistLap.backpressure.on");
    EXPECT_EQ(lines[2]["context"], "main");
    EXPECT_EQ(lines[2]["details"]["pendingJobs"], 3);
    std::vector<std::string> keys;
    for (const auto& [key, value] : lines[0].items()) {
        keys.push_back(key);
    }
    // ordered_json keeps the order in the file; plain json would sort the keys and put context
    // first.
    EXPECT_EQ(keys, (std::vector<std::string>{"timestamp", "context", "event", "details"}));
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(PersistenceDebugLogTest, ANonFiniteDetailIsReportedAndTheNextEventIsWritten) {
    log.log("lap.persist.missing_f1_sectors", {{"lapTime", std::numeric_limits<double>::quiet_NaN()}});
    EXPECT_EQ(reporter->exceptions().size(), 1u);
    log.log("lap.persist.missing_f1_sectors", {{"lapTime", 90.5}});
    // No timer is advanced here, so it is the close that brings the pending event to the file.
    log.close();
    const auto lines = readLines(log.file());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["details"]["lapTime"], 90.5);
}

TEST_F(PersistenceDebugLogTest, TheFileIsAppendedToAcrossRuns) {
    log.log("persistLap.success", {{"lapNumber", 1}});
    log.close();
    // Logging after a close opens the file again; two lines at the end show that the first
    // survived.
    log.log("persistLap.success", {{"lapNumber", 2}});
    log.close();
    EXPECT_EQ(readLines(log.file()).size(), 2u);
}

TEST_F(PersistenceDebugLogTest, AFolderThatCannotBeCreatedIsTriedAgainAtTheNextEvent) {
    // The temporary stream closes at the end of this statement and leaves a regular file where the
    // directory has to go.
    std::ofstream(folder.path() / "data") << "a file where the folder belongs";
    log.log("persistLap.success", {{"lapNumber", 1}});
    EXPECT_FALSE(log.isOpen());
    EXPECT_EQ(reporter->exceptions().size(), 1u);
    std::filesystem::remove(folder.path() / "data");
    log.log("persistLap.success", {{"lapNumber", 2}});
    EXPECT_TRUE(log.isOpen());
}

} // namespace
} // namespace halvex::recording
