/*
 * Tests the lock file through which processes agree on who may capture input. acquire() asks for
 * the lock, heartbeat() renews its time and release() removes it, and each decides anew from the
 * owner and age it finds in the file. The fixture fixes the clock and plants file contents, so
 * that the file left behind can be compared as exact text. Trouble with the folder or the file
 * does not stop capturing: acquire() still grants, and the problem is reported once. One test
 * forks to see two real processes share a lock.
 */
#include "input/input_capture_coordinator.h"
#include "model/file_io.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace halvex::input {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::int64_t kNowMs = 1'750'000'000'000;

class InputCaptureCoordinatorTest : public testing::Test {
protected:
    // Without an argument the coordinator opens the fixture's folder each time it asks for it.
    // Tests pass their own function to count those calls, to make them fail or to hold on to one
    // opened folder.
    InputCaptureCoordinator coordinator(std::function<shell::SharedFolder()> folder = {}) {
        if (!folder) {
            folder = [this] { return shell::SharedFolder::open(folder_); };
        }
        return InputCaptureCoordinator(
            {.folder = std::move(folder),
             .now = [] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(kNowMs)); },
             .reporter = reporter_});
    }

    void plant(const std::string& content) {
        fs::create_directories(folder_);
        std::ofstream(lockPath(), std::ios::binary) << content;
    }

    std::optional<std::string> lockFile() const {
        // The status is that of the path itself, so a link counts as present even if its target is
        // gone.
        if (!fs::exists(fs::symlink_status(lockPath()))) {
            return std::nullopt;
        }
        return model::readWholeFile(lockPath());
    }

    fs::path lockPath() const { return folder_ / "input_capture.lock.json"; }

    // Gives the time as an age before the fixed clock: an age of 5,000 means a ts of
    // 1,749,999,995,000.
    static std::string lock(const std::string& owner, std::int64_t ageMs) {
        return R"({"owner":")" + owner + R"(","ts":)" + std::to_string(kNowMs - ageMs) + "}";
    }

    test_support::TempFolder temp_;
    // Does not exist at the start, so the code under test or plant() has to create it.
    fs::path folder_ = temp_ / "shared";
    std::shared_ptr<test_support::RecordingCrashReporter> reporter_ =
        std::make_shared<test_support::RecordingCrashReporter>();
};

const std::string kFresh = R"({"owner":"overlay","ts":)" + std::to_string(kNowMs) + "}";

// What an operation leaves at the lock's path, started from one content.
enum class After { none, fresh, kept };

TEST_F(InputCaptureCoordinatorTest, DecidesByOwnerAndAgeOfTheLock) {
    // The three outcomes belong to separate runs that each start from the same content, not to one
    // sequence of calls.
    struct Case {
        const char* what;
        std::optional<std::string> content;
        bool granted;
        After acquire, heartbeat, release;
    };
    // A lock is live up to and including an age of 10,000 ms; at 10,001 ms, or without a usable
    // ts, it has expired. acquire() is refused only by a live lock with another owner's name.
    // heartbeat() writes if the file is missing, ours or not a JSON object, and leaves other locks
    // alone even when they have expired. release() also removes expired ones, but keeps a live
    // lock that does not carry our name.
    const std::vector<Case> cases{
        {"no file", std::nullopt, true, After::fresh, After::fresh, After::none},
        {"ours, 5 s old", lock("overlay", 5'000), true, After::fresh, After::fresh, After::none},
        {"another owner's, 5 s old", lock("other", 5'000), false, After::kept, After::kept, After::kept},
        {"another owner's, 10,000 ms old", lock("other", 10'000), false, After::kept, After::kept,
         After::kept},
        {"another owner's, 10,001 ms old", lock("other", 10'001), true, After::fresh, After::kept,
         After::none},
        {"ours, 10,001 ms old", lock("overlay", 10'001), true, After::fresh, After::fresh, After::none},
        {"ts 0", R"({"owner":"other","ts":0})", true, After::fresh, After::kept, After::none},
        {"no ts", R"({"owner":"other"})", true, After::fresh, After::kept, After::none},
        {"ts no number", R"({"owner":"other","ts":"now"})", true, After::fresh, After::kept, After::none},
        {"a fraction of a ts", R"({"owner":"other","ts":)" + std::to_string(kNowMs - 500) + ".75}", false,
         After::kept, After::kept, After::kept},
        {"fresh, no owner", R"({"ts":)" + std::to_string(kNowMs - 5'000) + "}", true, After::fresh,
         After::kept, After::kept},
        {"expired, no owner", R"({"ts":)" + std::to_string(kNowMs - 10'001) + "}", true, After::fresh,
         After::kept, After::none},
        {"an owner that is no text", R"({"owner":7,"ts":)" + std::to_string(kNowMs) + "}", true, After::fresh,
         After::kept, After::kept},
        {"an empty file", "", true, After::fresh, After::fresh, After::none},
        {"invalid JSON", R"({"owner":"ot)", true, After::fresh, After::fresh, After::none},
        {"JSON that is no object", R"(["other",1])", true, After::fresh, After::fresh, After::none},
    };
    const auto expectAfter = [&](After after, const std::optional<std::string>& content) {
        switch (after) {
        case After::none:
            EXPECT_EQ(lockFile(), std::nullopt);
            break;
        case After::fresh:
            EXPECT_EQ(lockFile(), kFresh);
            break;
        case After::kept:
            EXPECT_EQ(lockFile(), content);
            break;
        }
    };
    // Clears the whole folder, since the operation before may have left a lock that the next one
    // would judge instead.
    const auto start = [&](const std::optional<std::string>& content) {
        fs::remove_all(folder_);
        if (content) {
            plant(*content);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto locks = coordinator();
        start(c.content);
        EXPECT_EQ(locks.acquire(), c.granted);
        expectAfter(c.acquire, c.content);
        start(c.content);
        // The same coordinator may just have been granted the lock, but the file has been put back
        // since. For "ts 0" the heartbeat leaves the other owner's lock alone in spite of that
        // grant, so the file decides and not the memory of acquire().
        locks.heartbeat();
        expectAfter(c.heartbeat, c.content);
        start(c.content);
        locks.release();
        expectAfter(c.release, c.content);
    }
    EXPECT_TRUE(reporter_->exceptions().empty());
}

TEST_F(InputCaptureCoordinatorTest, EveryOperationMakesAMissingFolder) {
    // Opened once and handed out as it is, so that opening cannot recreate the folder. Each
    // operation has to do that by itself after the removal below.
    const auto shared = shell::SharedFolder::open(folder_);
    auto locks = coordinator([shared] { return shared; });
    const std::vector<std::pair<const char*, std::function<void()>>> operations{
        {"acquire", [&] { locks.acquire(); }},
        {"heartbeat", [&] { locks.heartbeat(); }},
        {"release", [&] { locks.release(); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        fs::remove_all(folder_);
        operation();
        EXPECT_TRUE(fs::is_directory(folder_));
        // Only the owner may read, write or enter the recreated folder, mode 0700.
        EXPECT_EQ(fs::status(folder_).permissions() & fs::perms::all, fs::perms::owner_all);
    }
}

TEST_F(InputCaptureCoordinatorTest, ALinkAtTheLocksPathIsReplacedOrRemovedNeverFollowed) {
    auto locks = coordinator();
    const auto victim = temp_ / "victim.json";
    // The target is a live lock of another owner. If acquire() followed the link, it would read
    // this and be refused.
    const std::string precious = lock("other", 0);
    std::ofstream(victim) << precious;
    fs::create_directories(folder_);

    fs::create_symlink(victim, lockPath());
    EXPECT_TRUE(locks.acquire()); // the link cannot be read: no lock
    EXPECT_FALSE(fs::is_symlink(lockPath()));
    EXPECT_EQ(lockFile(), kFresh);

    fs::remove(lockPath());
    fs::create_symlink(victim, lockPath());
    locks.heartbeat();
    EXPECT_FALSE(fs::is_symlink(lockPath()));

    fs::remove(lockPath());
    fs::create_symlink(victim, lockPath());
    locks.release();
    // Looks at the link itself; a check that followed it would find the target, which is still
    // there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(lockPath())));

    // Unchanged text shows that no operation wrote or deleted through the link.
    EXPECT_EQ(model::readWholeFile(victim), precious);
}

TEST_F(InputCaptureCoordinatorTest, GrantsWithoutAFolderAndReportsThatOnce) {
    int asked = 0;
    auto locks = coordinator([&]() -> shell::SharedFolder {
        ++asked;
        throw shell::SharedFolderError("no shared folder");
    });
    EXPECT_TRUE(locks.acquire());
    locks.heartbeat();
    locks.release();
    EXPECT_TRUE(locks.acquire());
    // The folder is asked for again by each of the four operations, so a folder that turns up
    // later can still be used, but the repeated failure gives only one report.
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(reporter_->reportsWith("inputCaptureLock", "step", "folder"), 1U);
    EXPECT_EQ(reporter_->exceptions().size(), 1U);
}

TEST_F(InputCaptureCoordinatorTest, AWriteThatFailsStillGrantsAndIsReportedOnce) {
    auto locks = coordinator();
    // A file cannot take the place of a folder, so each write here fails, whatever rights the test
    // runs with.
    fs::create_directories(lockPath()); // a folder where the file belongs
    EXPECT_TRUE(locks.acquire());
    EXPECT_TRUE(locks.acquire());
    locks.heartbeat();
    EXPECT_TRUE(fs::is_directory(lockPath()));
    EXPECT_EQ(reporter_->exceptions().size(), 1U);
}

// Reads one line from `fd`, waiting at most 10 s.
std::optional<std::string> readLine(int fd) {
    std::string line;
    pollfd wait{fd, POLLIN, 0};
    // Each byte has its own wait of up to 10,000 ms. A timeout or the end of the pipe before a
    // newline gives no value, and a partial line is dropped.
    while (::poll(&wait, 1, 10'000) == 1) {
        char c = 0;
        if (::read(fd, &c, 1) != 1) {
            return std::nullopt;
        }
        if (c == '\n') {
            return line;
        }
        line += c;
    }
    return std::nullopt;
}

TEST_F(InputCaptureCoordinatorTest, TheOtherProcessIsGrantedWhileThisOneHoldsTheLock) {
    auto locks = coordinator();
    ASSERT_TRUE(locks.acquire());

    int answer[2];
    ASSERT_EQ(::pipe(answer), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit() and does not return into the test. Otherwise it would run
    // the fixture's cleanup and delete the folder that the parent is still using.
    if (child == 0) {
        ::close(answer[0]);
        // The child's clock is one second ahead, so the ts in the file tells which process wrote
        // last.
        InputCaptureCoordinator other({.folder = [this] { return shell::SharedFolder::open(folder_); },
                                       .now =
                                           [] {
                                               return std::chrono::system_clock::time_point(
                                                   std::chrono::milliseconds(kNowMs + 1'000));
                                           },
                                       .reporter = std::make_shared<model::NullCrashReporter>()});
        // Both processes write the same owner name, so the child takes the parent's live lock for
        // its own and is granted.
        const char* line = other.acquire() ? "granted\n" : "refused\n";
        const auto written = ::write(answer[1], line, std::char_traits<char>::length(line));
        ::_exit(written > 0 ? 0 : 1);
    }
    ::close(answer[1]);
    // The parent has closed its own writing end, so if the child dies without an answer, the read
    // sees the end of the pipe and does not have to wait for the timeout.
    const auto line = readLine(answer[0]);
    ::close(answer[0]);
    int status = 0;
    ::waitpid(child, &status, 0);

    EXPECT_EQ(line, "granted");
    EXPECT_EQ(lockFile(), R"({"owner":"overlay","ts":)" + std::to_string(kNowMs + 1'000) + "}");
    // The child wrote the lock last, but the owner name is the same, so the parent's release
    // removes it.
    locks.release();
    EXPECT_EQ(lockFile(), std::nullopt);
}

} // namespace
} // namespace halvex::input
