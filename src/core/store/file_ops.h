#pragma once

// The file operations that move and clean up database files, behind one small
// interface so that tests can make any of them fail on request. The real ones
// sit on the model's POSIX file layer (model/file_io.h).

#include "model/file_io.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace halvex::store {

// A system_error, so that the full-disk test (recording/storage_probe.h)
// reads its code like any other system call's.
class FileOpError : public std::system_error {
public:
    FileOpError(std::string_view operation, const std::filesystem::path& path, std::error_code error);
};

// The pieces a file copy reads and writes at a time.
inline constexpr std::size_t kCopyChunkBytes = std::size_t{4} * 1024 * 1024;

enum class FileKind { none, file, folder, other };

struct FileStatus {
    FileKind kind = FileKind::none;
    std::uintmax_t size = 0; // bytes; 0 for anything but a file
    std::chrono::system_clock::time_point modified{};
};

struct FolderEntry {
    std::filesystem::path path;
    FileKind kind = FileKind::none; // of the entry itself: a symbolic link is `other`
};

// Held while a cross-process lock is taken; dropping it releases the lock.
using model::FileLock;

class FileOps {
public:
    virtual ~FileOps() = default;

    // Follows symbolic links. An absent path is kind `none`; throws FileOpError
    // when the status cannot be read.
    virtual FileStatus status(const std::filesystem::path& path) = 0;
    // Direct entries of a folder, links not followed.
    virtual std::vector<FolderEntry> list(const std::filesystem::path& folder) = 0;
    // With missing parents; an existing folder is fine.
    virtual void createFolders(const std::filesystem::path& folder) = 0;
    // Never replaces an existing destination: a rename onto an existing entry
    // fails, as it does on Windows, so that nothing is overwritten by accident.
    virtual void rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Puts `from` in the place of `to` in one step: an existing file `to` is
    // replaced, and either the old or the new file is there at every moment
    // (rename(2); MoveFileEx with MOVEFILE_REPLACE_EXISTING on Windows). For
    // files written under a temporary name and then put in place.
    virtual void replace(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Creates or truncates `to`, copies every byte of `from` (kCopyChunkBytes at
    // a time, one chunk in memory) and flushes `to` to the disk before
    // returning. When it fails `to` may hold a partial file.
    virtual void copyFile(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // A file, or an empty folder; an absent path is not an error.
    virtual void remove(const std::filesystem::path& path) = 0;
    // A folder with everything inside it (links inside are removed, not followed);
    // an absent path is not an error.
    virtual void removeAll(const std::filesystem::path& path) = 0;
    virtual std::string readFile(const std::filesystem::path& path) = 0;
    // Appends `text` to the file (created when absent) and flushes it to the disk.
    virtual void appendToFile(const std::filesystem::path& path, std::string_view text) = 0;
    // Flushes a folder's entries to the disk, so that a rename into it survives a power cut.
    virtual void syncFolder(const std::filesystem::path& folder) = 0;
    // Flushes a file's bytes to the disk (a file another writer made, before
    // it is put in place).
    virtual void syncFile(const std::filesystem::path& file) = 0;
    // Blocks until this process holds the exclusive lock on `lockFile`
    // (created when absent): the settings boxes' lock, shared with every
    // other process and every other open of the file in this process. The
    // lock file stays in place afterwards; removing it would let two
    // processes lock two different files of the same name.
    virtual std::unique_ptr<FileLock> lockExclusive(const std::filesystem::path& lockFile) = 0;
};

// The operations on the real file system.
class SystemFileOps final : public FileOps {
public:
    FileStatus status(const std::filesystem::path& path) override;
    std::vector<FolderEntry> list(const std::filesystem::path& folder) override;
    void createFolders(const std::filesystem::path& folder) override;
    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void replace(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void copyFile(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void remove(const std::filesystem::path& path) override;
    void removeAll(const std::filesystem::path& path) override;
    std::string readFile(const std::filesystem::path& path) override;
    void appendToFile(const std::filesystem::path& path, std::string_view text) override;
    void syncFolder(const std::filesystem::path& folder) override;
    void syncFile(const std::filesystem::path& file) override;
    std::unique_ptr<FileLock> lockExclusive(const std::filesystem::path& lockFile) override;
};

} // namespace halvex::store
