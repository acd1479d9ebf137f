#pragma once

// The program's one POSIX file layer: the file operations the settings boxes
// need, the descriptor and the whole write that the store's file operations
// build on, and the cross-process lock both use. A Windows build swaps
// file_io_posix.cpp for its own.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace halvex::model {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole file as bytes; nullopt when it does not exist. Any other failure
// throws FileError.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Replaces `path` by a file holding `bytes` so that a reader, or a crash at
// any moment, sees either the old file or the new one complete: the bytes go
// to a temporary file in the same folder, are flushed to the disk, and the
// temporary file is renamed over `path`. The temporary file is named
// "." + file name + ".tmp-" and six random characters, and `path` ends with
// the user's normal mode for a new file (0666 less the umask). Throws
// FileError; on failure `path` is left as it was and the temporary file is
// removed.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// An open file descriptor, closed when the object goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now. A failed close can be the first report of a failed write.
    std::error_code close();

private:
    int fd_;
};

// Writes every byte, again after an interrupted or partial write; the error
// of the write that failed, or none.
std::error_code writeAll(int fd, std::string_view bytes);

// An exclusive advisory lock on a lock file, held from construction to
// destruction. It excludes other processes and other FileLock objects of this
// process on the same file (each lock has its own open file). Blocks until the
// lock is free; throws FileError when the lock file cannot be opened.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& lockFile);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    FileDescriptor fd_;
};

} // namespace halvex::model
