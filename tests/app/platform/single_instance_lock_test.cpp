/*
 * Checks the lock file that admits one running instance and the watch that tells when another
 * process has ended. Both are tried against real forked children that the parent kills and reaps,
 * because the kernel's behaviour at process end is what they depend on.
 */
#include "app/platform/process_watch.h"
#include "app/platform/single_instance_lock.h"
#include "support/temp_folder.h"

#include <csignal>
#include <filesystem>
#include <system_error>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace halvex::platform {
namespace {

// Both locks live in one process, so the exclusion must work between two objects and not merely
// between processes.
TEST(SingleInstanceLock, OneHolderAtATimeUntilItLetsGo) {
    test_support::TempFolder folder;
    const auto file = folder / "halvex.lock";
    auto first = makeSingleInstanceLock(file);
    auto second = makeSingleInstanceLock(file);
    EXPECT_TRUE(first->tryAcquire());
    EXPECT_TRUE(first->tryAcquire()) << "asking again keeps it";
    EXPECT_FALSE(second->tryAcquire());
    first->release();
    EXPECT_FALSE(first->held());
    EXPECT_TRUE(second->tryAcquire());
    second.reset();
    EXPECT_TRUE(first->tryAcquire()) << "the destructor lets go";
}

TEST(SingleInstanceLock, AnEndedHolderNeverLocksTheNextStartOut) {
    test_support::TempFolder folder;
    const auto file = folder / "halvex.lock";
    // The pipe orders the two processes: the parent's read blocks until the child has tried for
    // the lock, and the byte says whether it got it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto held = makeSingleInstanceLock(file);
        const char byte = held->tryAcquire() ? 1 : 0;
        [[maybe_unused]] auto written = ::write(ready[1], &byte, 1);
        ::pause(); // killed by the parent, without any clean-up
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 1);
    auto next = makeSingleInstanceLock(file);
    EXPECT_FALSE(next->tryAcquire());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child never ran release() or a destructor, so the lock must have gone with the process
    // itself. The file staying behind does not matter.
    EXPECT_TRUE(next->tryAcquire());
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(SingleInstanceLock, ALinkAtTheLockFileIsRefused) {
    test_support::TempFolder folder;
    // The link's target does not exist. Following the link while creating the lock file would make
    // "elsewhere" appear, which the last check rules out.
    std::filesystem::create_symlink(folder / "elsewhere", folder / "halvex.lock");
    auto lock = makeSingleInstanceLock(folder / "halvex.lock");
    EXPECT_THROW(lock->tryAcquire(), std::system_error);
    EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere"));
}

TEST(ProcessWatch, SeesARealProcessEnd) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::pause();
        ::_exit(0);
    }
    ProcessOpening opening = openProcessForWatch(static_cast<std::uint32_t>(child));
    ASSERT_EQ(opening.result, ProcessOpening::Result::opened);
    EXPECT_FALSE(opening.process->hasExited());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(opening.process->hasExited()) << "still true after the id is reaped";
}

TEST(ProcessWatch, AnIdWithoutAProcessIsGone) {
    // Using the id of a child that has ended and been reaped gives a number that was valid a
    // moment ago and now names no process.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(openProcessForWatch(static_cast<std::uint32_t>(child)).result, ProcessOpening::Result::gone);
    // Id 0 counts as a failure to open and not as a process that has gone.
    EXPECT_EQ(openProcessForWatch(0).result, ProcessOpening::Result::failed);
}

} // namespace
} // namespace halvex::platform
