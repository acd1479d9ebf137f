/*
 * Checks a write probe that works next to a given database path, and the predicates that tell a
 * full disk from other failures. The tests that touch the disk each get their own temporary
 * folder, and the probe reports failure by throwing.
 */
#include "recording/storage_probe.h"
#include "support/temp_folder.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <gtest/gtest.h>

namespace halvex::recording {
namespace {

TEST(StorageProbeTest, WritesAndRemovesTheProbeBesideTheDatabase) {
    test_support::TempFolder folder;
    const auto probe = folder.path() / kStorageProbeName;
    // The unnamed stream closes at the end of this statement, so the leftover is already complete
    // on disk when the probe meets it.
    std::ofstream(probe) << "left over";
    EXPECT_NO_THROW(probeStorage(folder.path() / "halvex.db"));
    EXPECT_FALSE(std::filesystem::exists(probe));
}

TEST(StorageProbeTest, AFolderThatCannotBeWrittenThrowsItsError) {
    test_support::TempFolder folder;
    try {
        probeStorage(folder.path() / "missing" / "halvex.db");
        FAIL() << "the probe cannot be written into a missing folder";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code().value(), ENOENT);
        EXPECT_FALSE(isOutOfSpaceError(std::current_exception()));
    }
}

TEST(StorageProbeTest, OnlyAFullDiskCountsAsOutOfSpace) {
    EXPECT_TRUE(isOutOfSpace(std::error_code(ENOSPC, std::system_category())));
    EXPECT_TRUE(isOutOfSpace(std::error_code(ENOSPC, std::generic_category())));
    EXPECT_FALSE(isOutOfSpace(std::error_code(EACCES, std::system_category())));
    EXPECT_FALSE(isOutOfSpace(std::error_code(EIO, std::system_category())));
    EXPECT_TRUE(isOutOfSpaceError(std::make_exception_ptr(
        std::filesystem::filesystem_error("write", std::error_code(ENOSPC, std::generic_category())))));
    // A runtime_error carries no error code, so its text alone must not count as a full disk.
    EXPECT_FALSE(isOutOfSpaceError(std::make_exception_ptr(std::runtime_error("permission denied"))));
    EXPECT_FALSE(isOutOfSpaceError(nullptr));
}

} // namespace
} // namespace halvex::recording
