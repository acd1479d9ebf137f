/*
 * Does file work with POSIX calls and std::filesystem and reports failures as FileOpError, which
 * names the operation and the path. SystemFileOps keeps no state between calls, so they need no
 * order among themselves. Inside a call the order counts: copies and appends write, then flush,
 * then close, and return only when all three have succeeded. The two ways to move a file differ at
 * an existing destination: one refuses it, the other replaces it.
 */
#include "store/file_ops.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace halvex::store {

namespace fs = std::filesystem;

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

using model::FileDescriptor;

void writeAll(int fd, const char* data, std::size_t size, const fs::path& path) {
    if (const auto error = model::writeAll(fd, std::string_view(data, size))) {
        throw FileOpError("write", path, error);
    }
}

void syncAndClose(FileDescriptor& descriptor, const fs::path& path) {
    // The flush comes before the close because close alone does not wait for the disk, and a
    // descriptor once closed can no longer be flushed.
    if (::fsync(descriptor.get()) != 0) {
        throw FileOpError("flush", path, lastError());
    }
    if (const auto error = descriptor.close()) {
        throw FileOpError("close", path, error);
    }
}

// Fed from stat, a link counts as what it points to; fed from lstat, it falls through to `other`.
FileKind kindOf(mode_t mode) {
    if (S_ISREG(mode)) {
        return FileKind::file;
    }
    if (S_ISDIR(mode)) {
        return FileKind::folder;
    }
    return FileKind::other;
}

} // namespace

FileOpError::FileOpError(std::string_view operation, const fs::path& path, std::error_code error)
    : std::system_error(error, std::string(operation) + " " + path.string()) {}

FileStatus SystemFileOps::status(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // ENOTDIR also means absent: when /a/b is a file, asking for /a/b/c gives that code, not
        // ENOENT.
        if (errno == ENOENT || errno == ENOTDIR) {
            return {};
        }
        throw FileOpError("status", path, lastError());
    }
    FileStatus result;
    result.kind = kindOf(info.st_mode);
    result.size = result.kind == FileKind::file ? static_cast<std::uintmax_t>(info.st_size) : 0;
    result.modified =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec)));
    return result;
}

std::vector<FolderEntry> SystemFileOps::list(const fs::path& folder) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) {
        throw FileOpError("list", folder, error);
    }
    std::vector<FolderEntry> entries;
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error) {
            throw FileOpError("list", folder, error);
        }
        struct stat info {};
        const auto& path = it->path();
        // An entry deleted between the walk and this lstat stays in the list with kind `none`, so
        // callers can meet that value here.
        const FileKind kind = ::lstat(path.c_str(), &info) == 0 ? kindOf(info.st_mode) : FileKind::none;
        entries.push_back({path, kind});
    }
    // A failed increment turns the iterator into the end iterator, so the loop stops normally and
    // the error is seen here.
    if (error) {
        throw FileOpError("list", folder, error);
    }
    return entries;
}

void SystemFileOps::createFolders(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw FileOpError("create folder", folder, error);
    }
}

void SystemFileOps::rename(const fs::path& from, const fs::path& to) {
#ifdef __linux__
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return;
    }
    // EINVAL can mean that the file system lacks the flag, ENOSYS that the kernel lacks the call;
    // both go on to the fallback. Any other code is final, among them EEXIST for a taken
    // destination.
    if (errno != EINVAL && errno != ENOSYS) {
        throw FileOpError("rename to " + to.string() + ":", from, lastError());
    }
    // The file system cannot refuse to replace by itself; check first. Our own
    // callers hold the migration lock while they rename.
#endif
    struct stat info {};
    // lstat, so that even a link whose target is gone counts as an existing destination.
    if (::lstat(to.c_str(), &info) == 0) {
        throw FileOpError("rename to " + to.string() + ":", from,
                          std::make_error_code(std::errc::file_exists));
    }
    if (::rename(from.c_str(), to.c_str()) != 0) {
        throw FileOpError("rename to " + to.string() + ":", from, lastError());
    }
}

void SystemFileOps::replace(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        throw FileOpError("replace " + to.string() + " with", from, lastError());
    }
}

void SystemFileOps::copyFile(const fs::path& from, const fs::path& to) {
    FileDescriptor source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (!source.valid()) {
        throw FileOpError("open", from, lastError());
    }
    FileDescriptor destination(::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!destination.valid()) {
        throw FileOpError("create", to, lastError());
    }
    std::vector<char> buffer(kCopyChunkBytes);
    for (;;) {
        const auto got = ::read(source.get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw FileOpError("read", from, lastError());
        }
        if (got == 0) {
            break;
        }
        // Only the `got` bytes just read are valid in the buffer: a file of 10 MiB may come as 4,
        // 4 and 2 MiB, and the last write must not send the old tail.
        writeAll(destination.get(), buffer.data(), static_cast<std::size_t>(got), to);
    }
    syncAndClose(destination, to);
}

void SystemFileOps::remove(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error) {
        throw FileOpError("delete", path, error);
    }
}

void SystemFileOps::removeAll(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) {
        throw FileOpError("delete", path, error);
    }
}

std::string SystemFileOps::readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw FileOpError("open", path, std::make_error_code(std::errc::io_error));
    }
    // The extra parentheses keep this a variable; without them it would declare a function.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw FileOpError("read", path, std::make_error_code(std::errc::io_error));
    }
    return text;
}

void SystemFileOps::appendToFile(const fs::path& path, std::string_view text) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (!file.valid()) {
        throw FileOpError("open", path, lastError());
    }
    writeAll(file.get(), text.data(), text.size(), path);
    syncAndClose(file, path);
}

void SystemFileOps::syncFolder(const fs::path& folder) {
    FileDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor.valid()) {
        throw FileOpError("open", folder, lastError());
    }
    syncAndClose(descriptor, folder);
}

// fsync works on the file, not on the writes of one descriptor, so a fresh read-only one also
// flushes what another writer wrote.
void SystemFileOps::syncFile(const fs::path& file) {
    FileDescriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!descriptor.valid()) {
        throw FileOpError("open", file, lastError());
    }
    syncAndClose(descriptor, file);
}

// The caller owns the lock through the pointer; dropping the result at once would release it at
// once.
std::unique_ptr<FileLock> SystemFileOps::lockExclusive(const fs::path& lockFile) {
    return std::make_unique<FileLock>(lockFile);
}

} // namespace halvex::store
