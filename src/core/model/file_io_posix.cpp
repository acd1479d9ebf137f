/*
 * Reads, replaces and locks files through POSIX calls. A replacement creates a temporary file
 * beside the target, fills, flushes and closes it, renames it over the target and then syncs the
 * folder; that order is what keeps the target complete. FileDescriptor closes descriptors on early
 * exits. The low-level write and close return error codes, which writeFileAtomically turns into
 * FileError.
 */
#include "model/file_io.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace halvex::model {

namespace {

// The error number is passed in by value because building the message may itself change errno.
[[noreturn]] void fail(std::string_view what, const std::filesystem::path& path, int error) {
    throw FileError(std::string(what) + " " + path.string() + ": " + std::strerror(error));
}

// Makes a rename inside `folder` durable. Some file systems refuse to sync a
// folder; the rename itself has happened then, so that is not an error.
void syncFolder(const std::filesystem::path& folder) {
    const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) {
        ::fsync(fd.get());
    }
}

// A new file "." + name + ".tmp-" + six random letters or digits beside
// `path`. Created with 0666, so the user's umask gives it the mode any file of
// theirs gets (mkstemp would make it 0600, and the rename would keep that).
// Returns the open descriptor, which the caller owns.
std::pair<int, std::filesystem::path> createTemporaryBeside(const std::filesystem::path& path,
                                                            const std::filesystem::path& folder) {
    static constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // One generator per thread, so concurrent writers need no lock around it.
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(6, ' ');
        for (char& c : suffix) {
            c = kLetters[pick(random)];
        }
        std::filesystem::path temporary = folder / ("." + path.filename().string() + ".tmp-" + suffix);
        // O_EXCL makes the call fail if the name is taken, so another writer's temporary file is
        // never opened. Only that failure is worth a new name; others end the loop at once.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return {fd, std::move(temporary)};
        }
        if (errno != EEXIST) {
            fail("cannot create a temporary file for", path, errno);
        }
    }
    fail("cannot create a temporary file for", path, EEXIST);
}

} // namespace

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::error_code FileDescriptor::close() {
    // The member is cleared before closing, whatever the result. Otherwise the destructor would
    // close the same number again, which another open may have received by then.
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0 ? std::error_code{} : std::error_code(errno, std::generic_category());
}

std::error_code writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {errno, std::generic_category()};
        }
        // After a partial write only the rest is sent: if 4 of 10 bytes went out, the next call
        // gets the last 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        fail("cannot open", path, errno);
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail("cannot read", path, errno);
        }
        // Zero means end of file. An empty file thus returns an empty string, distinct from the
        // nullopt of a missing one.
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    // A bare file name has an empty parent path, which cannot be opened as a folder. Staying in
    // the target's folder also matters because rename does not work across file systems.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    auto [descriptor, temporary] = createTemporaryBeside(path, folder);
    FileDescriptor fd(descriptor);
    try {
        if (const auto error = writeAll(fd.get(), bytes)) {
            fail("cannot write", temporary, error.value());
        }
        // The data must reach the disk before the rename; otherwise a crash could leave the new
        // name on incomplete contents.
        if (::fsync(fd.get()) != 0) {
            fail("cannot flush", temporary, errno);
        }
        // Closed explicitly because the destructor drops the error, and before the rename so that
        // a failure still leaves the old file.
        if (const auto error = fd.close()) {
            fail("cannot close", temporary, error.value());
        }
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            fail("cannot replace", path, errno);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        // The rename is the last step that can throw in the block, so the target is still
        // unchanged here.
        throw;
    }
    syncFolder(folder);
}

FileLock::FileLock(const std::filesystem::path& lockFile)
    : fd_(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (!fd_.valid()) {
        fail("cannot open the lock file", lockFile, errno);
    }
    // A signal can interrupt the wait, so EINTR tries again. If fail() throws, the already
    // constructed fd_ still closes the file.
    while (::flock(fd_.get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            fail("cannot lock", lockFile, errno);
        }
    }
}

// Unlocks before fd_ closes and leaves the lock file on disk. Deleting it could let a waiter lock
// the removed file while a newcomer locks a fresh one.
FileLock::~FileLock() {
    ::flock(fd_.get(), LOCK_UN);
}

} // namespace halvex::model
