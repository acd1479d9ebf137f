/*
 * Runs the real file operations in a scratch folder and checks what callers lean on: which
 * operations replace, which refuse, how links are treated and when an absent path is an error.
 * Each test sets up its files, calls the operation, then looks at the disk, so a refusal must also
 * leave the old contents in place. Most checks go through std::filesystem or the test helpers
 * instead of the class under test, so that one operation does not vouch for another.
 */
#include "store/file_ops.h"
#include "store_test_support.h"

#include <algorithm>
#include <chrono>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace halvex::store {
namespace {

using test_support::TempFolder;
namespace fs = std::filesystem;

class SystemFileOpsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so names such as "file" can recur without
    // clashing.
    TempFolder scratch;
    SystemFileOps files;
    fs::path at(const std::string& name) const { return scratch.path() / name; }
};

TEST_F(SystemFileOpsTest, RenameNeverReplacesAnExistingEntry) {
    testing::writeFile(at("from"), "from");
    testing::writeFile(at("to"), "to");
    fs::create_directories(at("empty-folder"));

    // POSIX rename silently replaces an existing file, so a plain call to it would fail this
    // check.
    EXPECT_THROW(files.rename(at("from"), at("to")), FileOpError);
    EXPECT_THROW(files.rename(at("from"), at("empty-folder")), FileOpError);
    EXPECT_EQ(testing::readFile(at("from")), "from");
    EXPECT_EQ(testing::readFile(at("to")), "to");

    files.rename(at("from"), at("new"));
    EXPECT_EQ(testing::readFile(at("new")), "from");
    EXPECT_FALSE(fs::exists(at("from")));
}

TEST_F(SystemFileOpsTest, ReplacePutsTheFileInPlaceOfTheOldOneInOneStep) {
    testing::writeFile(at("new.tmp"), "new");
    testing::writeFile(at("backup"), "old");

    files.replace(at("new.tmp"), at("backup"));
    EXPECT_EQ(testing::readFile(at("backup")), "new");
    EXPECT_FALSE(fs::exists(at("new.tmp")));

    // With no old file at the destination, replace acts as a plain move.
    files.replace(at("backup"), at("fresh"));
    EXPECT_EQ(testing::readFile(at("fresh")), "new");
    // A failed replace leaves the destination as it was.
    EXPECT_THROW(files.replace(at("absent"), at("fresh")), FileOpError);
    EXPECT_EQ(testing::readFile(at("fresh")), "new");
}

TEST_F(SystemFileOpsTest, CopyReplacesTheDestinationWithEveryByte) {
    // The 17 extra bytes keep the size, 3145745, off any power-of-two block edge, so a copy that
    // drops its last short block is caught.
    std::string bytes(3 * 1024 * 1024 + 17, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The pattern repeats every 251 bytes. Since 4096 leaves 80 when divided by 251,
        // neighbouring 4096-byte blocks differ, and a block that is repeated or out of place shows
        // up.
        bytes[i] = static_cast<char>(i * 31 % 251);
    }
    testing::writeFile(at("source"), bytes);
    // Longer than the source on purpose: without truncation, nearly 2 MiB of 'x' would remain
    // after the copied bytes.
    testing::writeFile(at("destination"), std::string(5 * 1024 * 1024, 'x'));

    files.copyFile(at("source"), at("destination"));

    EXPECT_EQ(testing::readFile(at("destination")), bytes);
    EXPECT_THROW(files.copyFile(at("absent"), at("destination2")), FileOpError);
    // A missing source must be noticed before the destination is created, or an empty file would
    // be left behind.
    EXPECT_FALSE(fs::exists(at("destination2")));
}

TEST_F(SystemFileOpsTest, StatusTellsKindSizeAndTime) {
    // A whole second, so the exact comparison below does not depend on how finely the file system
    // keeps times.
    const std::chrono::system_clock::time_point modified =
        std::chrono::sys_days{std::chrono::March / 3 / 2025} + std::chrono::hours(7);
    testing::writeFile(at("file"), "12345", modified);
    fs::create_directories(at("folder"));
    fs::create_symlink(at("file"), at("link"));

    const auto file = files.status(at("file"));
    EXPECT_EQ(file.kind, FileKind::file);
    EXPECT_EQ(file.size, 5U);
    EXPECT_EQ(file.modified, modified);
    EXPECT_EQ(files.status(at("folder")).kind, FileKind::folder);
    // status follows the link to its file, whereas list reports a link as other.
    EXPECT_EQ(files.status(at("link")).kind, FileKind::file);
    EXPECT_EQ(files.status(at("absent")).kind, FileKind::none);
    // The system reports a path that runs through a file differently from a missing name, yet both
    // must count as none.
    EXPECT_EQ(files.status(at("file") / "below-a-file").kind, FileKind::none);
}

TEST_F(SystemFileOpsTest, ListGivesDirectEntriesWithoutFollowingLinks) {
    testing::writeFile(at("file"), "x");
    testing::writeFile(at("folder") / "inner", "x");
    fs::create_directory_symlink(at("folder"), at("link"));

    auto entries = files.list(scratch.path());
    // Directory order is unspecified; sorted by path, the entries come as file, folder, link.
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.path < b.path; });

    // Stops the test here on a wrong count, since the lines below index three entries. "inner"
    // would make a fourth if list went into subfolders.
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].path, at("file"));
    EXPECT_EQ(entries[0].kind, FileKind::file);
    EXPECT_EQ(entries[1].kind, FileKind::folder);
    EXPECT_EQ(entries[2].path, at("link"));
    EXPECT_EQ(entries[2].kind, FileKind::other);
    EXPECT_THROW(files.list(at("absent")), FileOpError);
}

TEST_F(SystemFileOpsTest, RemovalToleratesAbsentPathsAndLeavesLinkTargets) {
    testing::writeFile(at("kept") / "inner", "x");
    testing::writeFile(at("tree") / "a" / "b", "x");
    // If removeAll followed this link, it would delete kept/inner as well.
    fs::create_directory_symlink(at("kept"), at("tree") / "link");

    files.removeAll(at("tree"));
    files.remove(at("absent"));
    files.removeAll(at("absent"));

    EXPECT_FALSE(fs::exists(at("tree")));
    EXPECT_TRUE(fs::exists(at("kept") / "inner"));
}

TEST_F(SystemFileOpsTest, AppendAddsToTheEnd) {
    // The log does not exist yet, so the first append has to create it.
    files.appendToFile(at("log"), "one\n");
    files.appendToFile(at("log"), "two\n");
    EXPECT_EQ(files.readFile(at("log")), "one\ntwo\n");
}

TEST_F(SystemFileOpsTest, LockExcludesEveryOtherOpenOfTheLockFile) {
    const auto lockFile = at("halvex.migration.lock");
    // A flock lock belongs to one open of the file, so a second open conflicts even within the
    // same process. LOCK_NB makes the probe return at once instead of hanging the test, and
    // closing the descriptor drops any lock it took.
    const auto probe = [&] {
        const int fd = ::open(lockFile.c_str(), O_RDWR);
        const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return free;
    };
    {
        const auto lock = files.lockExclusive(lockFile);
        EXPECT_FALSE(probe());
    }
    EXPECT_TRUE(probe());
    // The file must outlast the lock: if it were deleted, one process could hold the old file
    // while another locked a new one of the same name.
    EXPECT_TRUE(fs::exists(lockFile));
}

} // namespace
} // namespace halvex::store
