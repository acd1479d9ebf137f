// The overlay's writer of "overlay_updates.json", and the main window's
// reader and router taking what it writes.

#include "app/controllers/overlay_requests_router.h"
#include "app/live/overlay_back_channel.h"
#include "app/overlay/overlay_back_channel_writer.h"
#include "model/file_io.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace halvex::app {
namespace {

using nlohmann::json;

// A fixed wall-clock time in milliseconds, from which the expected stamps are worked out.
constexpr std::int64_t kStart = 1'741'529'107'250;

// The writer gets its folder and its time through callbacks, so a test can change the folder's
// content or the time between two writes without building a new writer.
class OverlayBackChannelWriterTest : public ::testing::Test {
protected:
    std::filesystem::path shared() const { return folder.path() / "shared"; }
    // The name comes from the reader's own constant, which ties the writer to the file the main
    // window looks for.
    std::filesystem::path file() const { return shared() / OverlayBackChannel::kFileName; }

    json written() const {
        const auto text = model::readWholeFile(file());
        // With exceptions off, broken JSON gives a discarded value, and a missing file gives null.
        // Either way the comparison in the test fails instead of the parser throwing.
        return text ? json::parse(*text, nullptr, false) : json();
    }
    void place(const std::string& text) const {
        std::filesystem::create_directories(shared());
        // Set explicitly, since the rights of a newly created folder otherwise depend on the umask
        // of the process.
        std::filesystem::permissions(shared(), std::filesystem::perms::owner_all);
        std::ofstream(file()) << text;
    }

    // Declared first, so it is destroyed last and the folder outlives the writer that works in it.
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::int64_t now = kStart;
    OverlayBackChannelWriter writer{{.folder = [this] { return shell::SharedFolder::open(shared()); },
                                     .reporter = reporter,
                                     .wallClockMs = [this] { return now; }}};
};

TEST_F(OverlayBackChannelWriterTest, TheStartDeletesWhatAnEarlierOverlayLeft) {
    place(R"({"totalLaps":"12","lastUpdate":1})");
    writer.initMainAppSocket();
    // Only the file goes; the folder stays for the writes to come. Requests left in it could
    // otherwise be taken for new ones, because the reader acts on whatever keys it finds.
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_TRUE(std::filesystem::is_directory(shared()));
    EXPECT_TRUE(reporter->messages().empty());
}

TEST_F(OverlayBackChannelWriterTest, ValuesAreTextsStampedWithTheWritesTime) {
    ASSERT_TRUE(writer.writeToSharedFile("totalLaps", "50"));
    // Moves the second write to kStart + 40, which is the 1741529107290 in the text below.
    now += 40;
    ASSERT_TRUE(writer.writeToSharedFile("startingTire", "Soft"));
    // json objects compare by key, not by position, so this check cannot see the order. The
    // comparison of the raw text below does: lastUpdate keeps its place between the two values and
    // is updated there.
    EXPECT_EQ(written(), (json{{"totalLaps", "50"}, {"lastUpdate", kStart + 40}, {"startingTire", "Soft"}}));
    EXPECT_TRUE(written()["totalLaps"].is_string());
    // Compact, as the main window has always read it.
    EXPECT_EQ(model::readWholeFile(file()).value_or(""),
              R"({"totalLaps":"50","lastUpdate":1741529107290,"startingTire":"Soft"})");
    // Any helper file used during a write must be gone once the write has returned.
    for (const auto& entry : std::filesystem::directory_iterator(shared())) {
        EXPECT_EQ(entry.path().filename(), OverlayBackChannel::kFileName) << "no temporary file is left";
    }
}

// The first case has valid content: the foreign key stays and its lastUpdate of 5 gives way to
// kStart. Broken JSON, an array and an empty file hold no object to add to, so the write starts a
// new one.
TEST_F(OverlayBackChannelWriterTest, KeysOfOthersStayAndUnreadableContentIsReplaced) {
    const struct {
        const char* before;
        json after;
    } cases[] = {
        {R"({"recordingCommand":"start","lastUpdate":5})",
         json{{"recordingCommand", "start"}, {"lastUpdate", kStart}, {"totalLaps", "3"}}},
        {"{not json", json{{"totalLaps", "3"}, {"lastUpdate", kStart}}},
        {R"(["totalLaps", 4])", json{{"totalLaps", "3"}, {"lastUpdate", kStart}}},
        {"", json{{"totalLaps", "3"}, {"lastUpdate", kStart}}},
    };
    for (const auto& c : cases) {
        // Names the content at fault when a case fails.
        SCOPED_TRACE(c.before);
        place(c.before);
        // A new writer for each case has no earlier stamp to stay ahead of, so each can expect
        // exactly kStart.
        OverlayBackChannelWriter fresh{{.folder = [this] { return shell::SharedFolder::open(shared()); },
                                        .reporter = reporter,
                                        .wallClockMs = [this] { return now; }}};
        ASSERT_TRUE(fresh.writeToSharedFile("totalLaps", "3"));
        EXPECT_EQ(written(), c.after);
    }
    // Replacing unreadable content counts as normal work and is not reported.
    EXPECT_TRUE(reporter->messages().empty());
}

TEST_F(OverlayBackChannelWriterTest, ALinkAtTheNameIsReplacedNotFollowed) {
    // Lies outside the shared folder, and the link placed there points to it. Writing through the
    // link would overwrite this text.
    const auto victim = folder.path() / "victim.txt";
    std::ofstream(victim) << "the user's own file";
    std::filesystem::create_directories(shared());
    std::filesystem::permissions(shared(), std::filesystem::perms::owner_all);
    std::filesystem::create_symlink(victim, file());
    ASSERT_TRUE(writer.writeToSharedFile("totalLaps", "8"));
    // An ordinary file now has the name; the link itself was replaced.
    EXPECT_FALSE(std::filesystem::is_symlink(file()));
    EXPECT_EQ(written()["totalLaps"], "8");
    EXPECT_EQ(model::readWholeFile(victim).value_or(""), "the user's own file");
}

// While the clock is behind the last stamp, each write adds 1 to that stamp: kStart, then kStart +
// 1 and kStart + 2 although the clock reads a minute less.
TEST_F(OverlayBackChannelWriterTest, TheStampNeverGoesBackWithinARun) {
    ASSERT_TRUE(writer.writeToSharedFile("totalLaps", "2"));
    now -= 60'000; // the clock is set back
    ASSERT_TRUE(writer.writeToSharedFile("totalLaps", "3"));
    EXPECT_EQ(written()["lastUpdate"], kStart + 1);
    ASSERT_TRUE(writer.writeToSharedFile("totalLaps", "4"));
    EXPECT_EQ(written()["lastUpdate"], kStart + 2);
    // The clock is ahead of the last stamp again (500 against 2), so the stamp follows it once
    // more.
    now = kStart + 500;
    ASSERT_TRUE(writer.writeToSharedFile("totalLaps", "5"));
    EXPECT_EQ(written()["lastUpdate"], kStart + 500);
}

TEST_F(OverlayBackChannelWriterTest, AFailureIsReportedAndLeavesTheFileAsItWas) {
    // The folder callback throws, as when the shared folder cannot be opened.
    OverlayBackChannelWriter nowhere{
        {.folder = []() -> shell::SharedFolder { throw shell::SharedFolderError("no shared folder"); },
         .reporter = reporter,
         .wallClockMs = [this] { return now; }}};
    // The exception stays inside the writer: the caller gets false and the reporter gets the text.
    // The start below returns nothing, so its report is the only sign of failure.
    EXPECT_FALSE(nowhere.writeToSharedFile("totalLaps", "2"));
    nowhere.initMainAppSocket();
    ASSERT_EQ(reporter->messages().size(), 2u);
    EXPECT_EQ(reporter->messages()[0].message, "Error writing to shared file: no shared folder");
    EXPECT_EQ(reporter->messages()[1].message, "Error initializing shared directory: no shared folder");
}

TEST_F(OverlayBackChannelWriterTest, TheMainWindowTakesEveryRequestItWrites) {
    std::vector<std::string> taken;
    // Only the two setters are filled in, as the requests below change nothing but tyre and laps.
    OverlayRequestsRouter router(
        {.setStartingTire =
             [&](model::TireType tire) { taken.push_back("tyre " + std::string(model::enumName(tire))); },
         .setTotalLaps = [&](std::int64_t laps) { taken.push_back("laps " + std::to_string(laps)); },
         .recordingActive = {},
         .raceOn = {},
         .startRecording = {},
         .stopRecording = {}});
    std::vector<std::string> logged;
    // Reads the writer's own folder and shares its clock, so both ends agree on the time of each
    // request.
    OverlayBackChannel reader({.sharedFolder = shared(),
                               .requests = &router,
                               .reporter = reporter,
                               .wallClockMs = [this] { return now; },
                               .owner = std::nullopt,
                               .log = [&](const std::string& line) { logged.push_back(line); }});
    // Runs before the first read and leaves an empty folder for the exchange.
    writer.initMainAppSocket();
    const std::vector<std::pair<std::string, std::string>> requests{
        {"totalLaps", "1"},  {"totalLaps", "999"},     {"startingTire", "Soft"},
        {"totalLaps", "50"}, {"startingTire", "Hard"}, {"startingTire", "Medium"}};
    // Six writes give ten entries: the first two polls find only laps, and each of the other four
    // finds laps and tyre. The third, for example, writes "Soft" and yields "laps 999" again,
    // followed by "tyre Soft".
    for (const auto& [key, value] : requests) {
        ASSERT_TRUE(writer.writeToSharedFile(key, value));
        reader.read();
        // Gives the next write a later stamp than the one just read.
        now += 170;
    }
    // Each poll acts on the whole file it finds: the newest value of each key.
    EXPECT_EQ(taken,
              (std::vector<std::string>{"laps 1", "laps 999", "laps 999", "tyre Soft", "laps 50", "tyre Soft",
                                        "laps 50", "tyre Hard", "laps 50", "tyre Medium"}));
    EXPECT_TRUE(reporter->messages().empty());
    EXPECT_TRUE(reporter->exceptions().empty());
    // The message after the check is built only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

} // namespace
} // namespace halvex::app
