/*
 * Checks where the processes of one user find their shared folder: below the folder named by
 * XDG_RUNTIME_DIR, in a local data folder when that is unset, or at the path in HALVEX_SHARED_DIR.
 * The tests set these variables through a scoped helper, whose destructor puts the old values
 * back. The folder of the running process is settled once, so a later change of the variable does
 * not move it.
 */
#include "app/shell/shared_folder_location.h"
#include "support/temp_folder.h"

#include <filesystem>

#include <QByteArray>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<fs::path>& value)
        : name_(name)
        , had_(qEnvironmentVariableIsSet(name))
        , old_(qgetenv(name)) {
        if (value) {
            qputenv(name, QByteArray::fromStdString(value->string()));
        } else {
            qunsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals used
    // here do.
    const char* name_;
    // An unset variable and an empty one both read as an empty array, so old_ alone could not tell
    // which of the two to put back.
    bool had_;
    QByteArray old_;
};

TEST(PerUserSharedFolder, IsInTheUsersRuntimeFolder) {
    test_support::TempFolder runtime;
    // The XDG rules want a runtime folder that is open to its owner alone.
    fs::permissions(runtime.path(), fs::perms::owner_all);
    ScopedEnvironment xdg("XDG_RUNTIME_DIR", runtime.path());
    EXPECT_EQ(perUserSharedFolder(), runtime / "halvex_shared");
}

TEST(PerUserSharedFolder, IsInTheLocalDataFolderWithoutARuntimeFolder) {
    QStandardPaths::setTestModeEnabled(true);
    ScopedEnvironment xdg("XDG_RUNTIME_DIR", std::nullopt);
    const auto folder = perUserSharedFolder();
    // Switched off before the first assertion, so a failing ASSERT cannot leave test mode on for
    // later tests.
    QStandardPaths::setTestModeEnabled(false);
    ASSERT_TRUE(folder.has_value());
    EXPECT_TRUE(folder->is_absolute());
    EXPECT_EQ(folder->filename(), "shared");
    // Searching backwards from position 0 is a prefix test: the result is 0 only when the path
    // starts with the temporary folder.
    EXPECT_NE(folder->string().rfind(fs::temp_directory_path().string(), 0), 0u) << *folder;
}

TEST(SharedFolderForCurrentProcess, UsesTheOverrideAndKeepsIt) {
    test_support::TempFolder temp;
    {
        ScopedEnvironment shared("HALVEX_SHARED_DIR", temp / "shared");
        EXPECT_EQ(sharedFolderForCurrentProcess().path(), temp / "shared");
    }
    ScopedEnvironment other("HALVEX_SHARED_DIR", temp / "other");
    EXPECT_EQ(sharedFolderForCurrentProcess().path(), temp / "shared");
    // The mask drops bits outside the permissions; what remains must be owner-only access.
    EXPECT_EQ(fs::status(temp / "shared").permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(temp / "other"));
}

} // namespace
} // namespace halvex::app
