/*
 * Checks where the shared folder is placed and what happens when the first choice cannot be used.
 * The path tests feed plain strings to resolveSharedDirFromExecutable. The resolver tests replace
 * the executable path, working directory, per-user folder and log with lambdas over a temporary
 * folder, then call folder() and look at the path, the log and the disk. The folder beside the
 * executable comes first, then the per-user one, and an error follows when both fail.
 */
#include "shell/shared_dir_path.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

namespace halvex::shell {
namespace {

namespace fs = std::filesystem;

TEST(ResolveSharedDirFromExecutable, PutsTheFolderBesideTheExecutable) {
    // An executable that already sits in a folder named shared, in any letter case, uses that
    // folder as spelled; shared-not shows that the whole name must match. Relative paths start at
    // the working directory: ../x/halvex from /home/u/work gives /home/u/x/shared.
    const struct {
        const char* executable;
        const char* workingDirectory;
        const char* shared;
    } cases[] = {
        {"/opt/hx/bin/halvex", "/ignored", "/opt/hx/bin/shared"},
        {"/opt/hx/Shared/halvex", "", "/opt/hx/Shared"},
        {"/opt/hx/SHARED/halvex", "", "/opt/hx/SHARED"},
        {"/opt/hx/shared-not/halvex", "", "/opt/hx/shared-not/shared"},
        {"/opt//hx/./bin/../bin/halvex", "", "/opt/hx/bin/shared"},
        {"/halvex", "", "/shared"},
        {"bin/halvex", "/home/u", "/home/u/bin/shared"},
        {"./halvex", "/home/u/", "/home/u/shared"},
        {"../x/halvex", "/home/u/work", "/home/u/x/shared"},
        {"halvex", "/home/u/Shared", "/home/u/Shared"},
    };
    for (const auto& c : cases) {
        // Comparing fs::path values does not normalise them, so a leftover dot or dot-dot element
        // would fail the row.
        EXPECT_EQ(resolveSharedDirFromExecutable(c.executable, c.workingDirectory), fs::path(c.shared))
            << c.executable;
    }
}

TEST(ResolveSharedDirFromExecutable, ThrowsWithoutAPathToWorkFrom) {
    EXPECT_THROW(resolveSharedDirFromExecutable("", "/home/u"), SharedFolderError);
    EXPECT_THROW(resolveSharedDirFromExecutable("bin/halvex", ""), SharedFolderError);
}

TEST(StartupWorkingDirectory, KeepsTheFolderOfTheFirstCall) {
    const auto first = startupWorkingDirectory();
    ASSERT_TRUE(first.is_absolute());
    test_support::TempFolder elsewhere;
    const auto before = fs::current_path();
    fs::current_path(elsewhere.path());
    const auto later = startupWorkingDirectory();
    // The working directory belongs to the whole process, so it is put back before the check and
    // later tests are unaffected.
    fs::current_path(before);
    EXPECT_EQ(later, first);
}

class SharedDirResolverTest : public testing::Test {
protected:
    // The lambdas capture this fixture, so a resolver built from them must not outlive the test.
    // The open source is left at its default; one test replaces it.
    SharedDirResolver::Sources sources(fs::path executable) {
        SharedDirResolver::Sources s;
        s.executable = [this, executable] {
            ++executableCalls_;
            return executable;
        };
        s.workingDirectory = [this] { return temp_.path(); };
        s.perUserFolder = [this] { return std::optional<fs::path>(temp_ / "runtime" / "halvex_shared"); };
        s.log = [this](std::string_view line) { log_.emplace_back(line); };
        return s;
    }

    test_support::TempFolder temp_;
    int executableCalls_ = 0;
    std::vector<std::string> log_;
};

TEST_F(SharedDirResolverTest, UsesTheFolderBesideTheExecutableAndKeepsIt) {
    SharedDirResolver resolver(sources(temp_ / "bin" / "halvex"));
    fs::create_directory(temp_ / "bin");
    EXPECT_EQ(resolver.folder().path(), temp_ / "bin" / "shared");
    EXPECT_TRUE(fs::is_directory(temp_ / "bin" / "shared"));
    EXPECT_EQ(resolver.folder().path(), temp_ / "bin" / "shared");
    // Two calls to folder() but one lookup: the first success is kept.
    EXPECT_EQ(executableCalls_, 1);
    EXPECT_TRUE(log_.empty());
}

TEST_F(SharedDirResolverTest, TakesARelativeExecutableFromTheWorkingDirectory) {
    SharedDirResolver resolver(sources("bin/halvex"));
    EXPECT_EQ(resolver.folder().path(), temp_ / "bin" / "shared");
}

TEST_F(SharedDirResolverTest, FallsBackToThePerUserFolderWhenTheExecutablePathFails) {
    auto s = sources({});
    // The text of this exception has to reach the log, so the reason for the fallback can be
    // found.
    s.executable = []() -> fs::path { throw std::runtime_error("no executable path"); };
    SharedDirResolver resolver(std::move(s));
    EXPECT_EQ(resolver.folder().path(), temp_ / "runtime" / "halvex_shared");
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("no executable path"), std::string::npos);
}

TEST_F(SharedDirResolverTest, PassesOverAPlantedFolderBesideTheExecutable) {
    fs::create_directories(temp_ / "bin");
    fs::create_directory(temp_ / "planted");
    fs::create_directory_symlink(temp_ / "planted", temp_ / "bin" / "shared");
    SharedDirResolver resolver(sources(temp_ / "bin" / "halvex"));
    EXPECT_EQ(resolver.folder().path(), temp_ / "runtime" / "halvex_shared");
    ASSERT_EQ(log_.size(), 1u);
    // The log line must name the folder that was passed over.
    EXPECT_NE(log_[0].find((temp_ / "bin" / "shared").string()), std::string::npos);
}

TEST_F(SharedDirResolverTest, PassesOverAnotherUsersFolder) {
    auto s = sources(temp_ / "bin" / "halvex");
    const auto foreign = temp_ / "bin" / "shared";
    // Expecting an owner id one above the real one makes this user's own folder look foreign, so
    // no second account is needed. Other paths are opened with the real id.
    s.open = [foreign](const fs::path& path) {
        const auto me = static_cast<std::uint32_t>(::geteuid());
        return SharedFolder::openOwnedBy(path, path == foreign ? me + 1 : me);
    };
    SharedDirResolver resolver(std::move(s));
    EXPECT_EQ(resolver.folder().path(), temp_ / "runtime" / "halvex_shared");
}

TEST_F(SharedDirResolverTest, ThrowsWhenNoFolderCanBeUsedAndTriesAgainLater) {
    // A regular file in place of the parent folder stops the per-user folder from being created,
    // and the empty executable path already rules out the first choice.
    std::ofstream(temp_ / "runtime") << "a file where the per-user folder's parent should be";
    auto s = sources({});
    SharedDirResolver resolver(std::move(s));
    // The resolver was built outside this check, so the failure has to come from folder(). It is
    // not remembered: once the file is gone, the same resolver succeeds.
    EXPECT_THROW(resolver.folder(), SharedFolderError);
    fs::remove(temp_ / "runtime");
    EXPECT_EQ(resolver.folder().path(), temp_ / "runtime" / "halvex_shared");
}

TEST_F(SharedDirResolverTest, ThrowsWhenThePlatformHasNoPerUserFolder) {
    auto s = sources({});
    // An empty optional means that there is no second place to try.
    s.perUserFolder = [] { return std::optional<fs::path>(); };
    SharedDirResolver resolver(std::move(s));
    EXPECT_THROW(resolver.folder(), SharedFolderError);
}

} // namespace
} // namespace halvex::shell
