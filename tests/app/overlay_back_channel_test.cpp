/*
 * Checks how a JSON file in a shared folder becomes calls on OverlayRequests. A test writes the
 * file, calls read() as one poll of the channel, and then looks at what reached the recording
 * stub, the log and the crash reporter. The clock is a plain field, so a request's age is exact.
 * The channel remembers what it has handled between polls, so a second request in one test needs a
 * newer stamp, or different text when it has none.
 */
#include "app/live/overlay_back_channel.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace halvex::app {
namespace {

// The channel's clock starts here and most stamps are written relative to it, so no result depends
// on the machine's time.
constexpr std::int64_t kNow = 1'765'800'000'000; // ms since the epoch

// Stands in for the application. Starting and stopping flip recording, because the channel's
// answer to a command depends on recordingActive(). The optionals stay empty until a setter is
// called, which tells "not applied" from any real value.
struct RecordedRequests final : OverlayRequests {
    void setStartingTire(model::TireType t) override { tire = t; }
    void setTotalLaps(std::int64_t laps) override { totalLaps = laps; }
    bool recordingActive() const override { return recording; }
    bool raceOn() const override { return false; }
    void startRecording() override {
        ++starts;
        recording = true;
    }
    void stopRecording() override {
        ++stops;
        recording = false;
    }

    std::optional<model::TireType> tire;
    std::optional<std::int64_t> totalLaps;
    bool recording = false;
    int starts = 0;
    int stops = 0;
};

class OverlayBackChannelTest : public ::testing::Test {
protected:
    OverlayBackChannelTest()
        : channel(dependencies()) {
        // Creates the shared folder; without it the stream in write() would fail silently and the
        // tests would read nothing.
        channel.ensureFolder();
    }

    // An owner given here replaces the user the channel expects files to belong to; the default
    // leaves that choice to the channel.
    OverlayBackChannel::Dependencies dependencies(std::optional<std::uint32_t> owner = std::nullopt) {
        return {.sharedFolder = folder.path() / "shared",
                .requests = &requests,
                .reporter = reporter,
                .wallClockMs = [this] { return now; },
                .owner = owner,
                .log = [this](const std::string& line) { log.push_back(line); }};
    }
    std::size_t logged(const std::string& line) const {
        return static_cast<std::size_t>(std::count(log.begin(), log.end(), line));
    }

    // Replaces the text in place. It would write through a link and wait for a reader on a pipe,
    // so tests that put one of those here do not call it afterwards.
    void write(const std::string& text) {
        std::ofstream(channel.filePath(), std::ios::binary | std::ios::trunc) << text;
    }
    // Adds the stamp as the last member: "totalLaps":30 with stamp 5 becomes
    // {"totalLaps":30,"lastUpdate":5}, and empty members give {"lastUpdate":5} with no stray
    // comma.
    static std::string stamped(const std::string& members, std::int64_t stamp) {
        return "{" + members + (members.empty() ? "" : ",") + "\"lastUpdate\":" + std::to_string(stamp) + "}";
    }

    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    RecordedRequests requests;
    std::int64_t now = kNow;
    std::vector<std::string> log;
    // Declared last, since its constructor takes the folder path, the requests and the reporter
    // from the members above.
    OverlayBackChannel channel;
};

TEST_F(OverlayBackChannelTest, FolderIsTheUsersAlone) {
    const auto perms = std::filesystem::status(folder.path() / "shared").permissions();
    // The mask keeps the group's and the others' bits only, so a single one of them fails the
    // check.
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

TEST_F(OverlayBackChannelTest, FreshFileAppliedOnceAndStaleOneSkipped) {
    write(stamped(R"("startingTire":"Hard")", kNow - 20'000));
    channel.read();
    EXPECT_FALSE(requests.tire) << "20 s old";

    // One second old is fresh enough where 20 seconds was not. The lap count is sent as a string
    // and still arrives as a number.
    write(stamped(R"("startingTire":"Medium","totalLaps":"30")", kNow - 1'000));
    channel.read();
    EXPECT_EQ(requests.tire, model::TireType::Medium);
    EXPECT_EQ(requests.totalLaps, 30);
    EXPECT_EQ(channel.lastApplied(), kNow - 1'000);

    // Clears the recorder so that a second application of the same file would be visible.
    requests.tire.reset();
    channel.read();
    EXPECT_FALSE(requests.tire) << "the same stamp is not applied again";
    EXPECT_TRUE(reporter->exceptions().empty());
}

// An empty optional means that the setter must not be called for this member.
struct ValueCase {
    const char* member;
    std::optional<model::TireType> tire;
    std::optional<std::int64_t> laps;
};

// Makes a failing case show its JSON instead of the struct's raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.member;
}

class OverlayValues : public OverlayBackChannelTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(OverlayValues, OnlyCheckedValuesApply) {
    const auto& c = GetParam();
    write(stamped(c.member, kNow));
    channel.read();
    EXPECT_EQ(requests.tire, c.tire);
    EXPECT_EQ(requests.totalLaps, c.laps);
    EXPECT_TRUE(reporter->exceptions().empty());
}

// Lap counts from 1 to 999 pass as integers or as plain digits in a string; 0, 1000, 30.0 and a
// leading space do not. Tyre names must match exactly, including case. The last row shows that a
// null tyre does not hold back a valid lap count in the same file.
INSTANTIATE_TEST_SUITE_P(
    Table, OverlayValues,
    ::testing::Values(ValueCase{R"("totalLaps":"30")", std::nullopt, 30},
                      ValueCase{R"("totalLaps":30)", std::nullopt, 30},
                      ValueCase{R"("totalLaps":999)", std::nullopt, 999},
                      ValueCase{R"("totalLaps":2)", std::nullopt, 2},
                      ValueCase{R"("totalLaps":0)", std::nullopt, std::nullopt},
                      ValueCase{R"("totalLaps":1)", std::nullopt, 1},
                      ValueCase{R"("totalLaps":1000)", std::nullopt, std::nullopt},
                      ValueCase{R"("totalLaps":"abc")", std::nullopt, std::nullopt},
                      ValueCase{R"("totalLaps":30.0)", std::nullopt, std::nullopt},
                      ValueCase{R"("totalLaps":" 30")", std::nullopt, std::nullopt},
                      ValueCase{R"("startingTire":"Soft")", model::TireType::Soft, std::nullopt},
                      ValueCase{R"("startingTire":"Hard")", model::TireType::Hard, std::nullopt},
                      ValueCase{R"("startingTire":"OneStintSoft")", std::nullopt, std::nullopt},
                      ValueCase{R"("startingTire":"soft")", std::nullopt, std::nullopt},
                      ValueCase{R"("startingTire":"Soft:Hard")", std::nullopt, std::nullopt},
                      ValueCase{R"("startingTire":null,"totalLaps":"12")", std::nullopt, 12}));

TEST_F(OverlayBackChannelTest, RecordingCommandsNeedAStampAndTheRightState) {
    write(R"({"recordingCommand":"start"})");
    channel.read();
    channel.read();
    EXPECT_EQ(requests.starts, 0) << "a file without a stamp would start on every poll";

    write(stamped(R"("recordingCommand":"start")", kNow - 100));
    channel.read();
    EXPECT_EQ(requests.starts, 1);
    // The stamp is newer than the last one, so the command is not skipped as a repeat and only the
    // running recording stops it.
    write(stamped(R"("recordingCommand":"start")", kNow - 50));
    channel.read();
    EXPECT_EQ(requests.starts, 1) << "start while recording is ignored";
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "[DataController] start command ignored because recording is already active"),
              log.end());

    // "pause" ends in stopRecording(), the same call that a stop would need.
    write(stamped(R"("recordingCommand":"pause")", kNow));
    channel.read();
    EXPECT_EQ(requests.stops, 1);
    // One millisecond ahead is still accepted as a stamp, so the unknown command itself is what
    // gets refused. The sum stays at one start plus one stop.
    write(stamped(R"("recordingCommand":"rm -rf")", kNow + 1));
    channel.read();
    EXPECT_EQ(requests.starts + requests.stops, 2);
}

TEST_F(OverlayBackChannelTest, FilesThatMayNotBeTrustedAreIgnored) {
    // Another user's folder and file.
    OverlayBackChannel foreign(dependencies(::geteuid() + 1));
    write(stamped(R"("totalLaps":"40")", kNow));
    foreign.read();
    EXPECT_FALSE(requests.totalLaps);

    // Larger than 64 KiB, however valid.
    write(stamped(R"("totalLaps":"41","pad":")" + std::string(70'000, 'x') + "\"", kNow));
    channel.read();
    EXPECT_FALSE(requests.totalLaps);

    // A link to a file elsewhere.
    const auto elsewhere = folder.path() / "elsewhere.json";
    // The target is fresh and well formed, so the link is the only reason left to refuse it.
    std::ofstream(elsewhere) << stamped(R"("totalLaps":"42")", kNow);
    std::filesystem::remove(channel.filePath());
    std::filesystem::create_symlink(elsewhere, channel.filePath());
    channel.read();
    EXPECT_FALSE(requests.totalLaps);
    EXPECT_GE(log.size(), 3u);
    EXPECT_TRUE(reporter->exceptions().empty()) << "ignored, not errors";
}

// A pipe under the file's name (or one swapped in while the file is read)
// must never hold the main thread: it is opened without blocking and refused
// as no regular file, every 200 ms poll logging it only once.
TEST_F(OverlayBackChannelTest, APipeInPlaceOfTheFileNeverBlocks) {
    // Mode 0600 rules out the permissions as the reason for the refusal.
    ASSERT_EQ(::mkfifo(channel.filePath().c_str(), 0600), 0);
    for (int poll = 0; poll < 5; ++poll) {
        channel.read(); // would block for good on a plain open of the pipe
    }
    EXPECT_FALSE(requests.totalLaps);
    // Five polls but one line; the assertion also guards the access to log[0] below.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("not a regular file"), std::string::npos) << log[0];
    EXPECT_TRUE(reporter->exceptions().empty());
}

// The stamp's age is checked arithmetic: the most negative stamp is simply
// too old, and a stamp in the future is refused instead of locking out every
// later request.
TEST_F(OverlayBackChannelTest, StampsAtTheEdgesOfTheRange) {
    // Subtracting this stamp from the present time would overflow a signed 64-bit integer, so a
    // plain subtraction cannot be used for the age.
    write(stamped(R"("totalLaps":"30")", std::numeric_limits<std::int64_t>::min()));
    channel.read();
    EXPECT_FALSE(requests.totalLaps);

    write(stamped(R"("totalLaps":"31")", std::numeric_limits<std::int64_t>::max()));
    channel.read();
    write(stamped(R"("totalLaps":"32")", kNow + 60'000)); // a minute ahead: forged
    channel.read();
    EXPECT_FALSE(requests.totalLaps);
    // A refused stamp must not be remembered: with the maximum stored, every later stamp would
    // look old.
    EXPECT_FALSE(channel.lastApplied());

    write(stamped(R"("totalLaps":"33")", kNow + 500)); // the writer's clock rounding
    channel.read();
    EXPECT_EQ(requests.totalLaps, 33);
    // Moves the clock on so that the next stamp, kNow + 1,000, is newer than the kNow + 500 just
    // applied.
    now += 1'000;
    write(stamped(R"("totalLaps":"34")", now));
    channel.read();
    EXPECT_EQ(requests.totalLaps, 34) << "a later request still applies";
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(OverlayBackChannelTest, AFileWithoutAStampIsAppliedAndLoggedOnce) {
    write(R"({"totalLaps":"25","recordingCommand":"start"})");
    for (int poll = 0; poll < 5; ++poll) {
        channel.read();
    }
    // The lap count applies although the command beside it is refused, because only commands
    // require a stamp.
    EXPECT_EQ(requests.totalLaps, 25);
    EXPECT_EQ(requests.starts, 0);
    // Setting 25 five times would look the same as setting it once, so the single log line is what
    // shows that the file was handled only once.
    EXPECT_EQ(logged("[DataController] recordingCommand ignored: the request has no lastUpdate"), 1u);
    // Another file without a stamp is applied again.
    write(R"({"totalLaps":"26"})");
    channel.read();
    EXPECT_EQ(requests.totalLaps, 26);
}

TEST_F(OverlayBackChannelTest, BrokenFilesAreReportedAndApplyNothing) {
    // A good request comes first, so the checks below can show that broken files change neither
    // its value nor lastApplied().
    write(stamped(R"("totalLaps":"20")", kNow - 10));
    channel.read();
    // In turn: JSON cut short, an array where an object is needed, and a stamp that is no number,
    // which also discards the valid lap count beside it.
    for (const char* text : {"{\"totalLaps\":", "[1,2]", R"({"lastUpdate":"soon","totalLaps":"30"})"}) {
        write(text);
        channel.read();
        channel.read(); // the same broken file at the next poll: one report, not a stream
    }
    EXPECT_EQ(requests.totalLaps, 20);
    EXPECT_EQ(channel.lastApplied(), kNow - 10);
    const auto reports = reporter->exceptions();
    // Three texts were read twice each, giving three reports and not six.
    ASSERT_EQ(reports.size(), 3u);
    // rfind with position 0 can match only at the beginning, so this tests the prefix and leaves
    // the rest of the message free.
    EXPECT_EQ(reports[0].what.rfind("Error reading overlay updates: ", 0), 0u) << reports[0].what;

    write("");
    channel.read();
    std::filesystem::remove(channel.filePath());
    channel.read();
    EXPECT_EQ(reporter->exceptions().size(), 3u) << "an empty or missing file is no error";
}

} // namespace
} // namespace halvex::app
