/*
 * Keeps named files in one owner-only folder, and checks that folder anew whenever a file is
 * written, read or removed. These calls take a plain name, open the folder through openFolder and
 * then work relative to the descriptor it returns, so the folder that passed the checks is the one
 * they use, even if its path changes meanwhile. Between calls they rely on path_ and owner_; no
 * descriptor stays open. Failures surface as SharedFolderError, while a missing folder or file is
 * an ordinary answer for read and remove.
 */
#include "shell/shared_folder.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace halvex::shell {

namespace {

// The caller hands over errno as `error`, because building the message may change it; 0 leaves the
// system's text out.
[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path, int error = 0) {
    std::string message = what + " " + path.string();
    if (error != 0) {
        message += ": ";
        message += std::strerror(error);
    }
    throw SharedFolderError(message);
}

// Sole owner of a descriptor, closed on scope exit, also when an exception passes. A negative
// value means it holds none.
class Fd {
public:
    explicit Fd(int fd)
        : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes early so that the caller can see the result, which the destructor drops. The field
    // becomes -1 even on failure, so the number is not closed a second time.
    int close() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// Names are later resolved relative to the folder's descriptor: a '/' or ".." could lead out of
// it, and a NUL would cut the name short in c_str().
void checkName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        throw SharedFolderError("not a plain file name: " + std::string(name));
    }
}

// Opens the folder itself, never through a link at its last component, and
// checks what it is. `create`: make it (owner-only) when missing, with its
// parents; otherwise a missing folder gives -1.
int openFolder(const std::filesystem::path& folder, std::uint32_t owner, bool create) {
    if (create) {
        // An error here needs no report of its own: without the parent, the mkdir below fails and
        // names the folder.
        std::error_code ignored;
        std::filesystem::create_directories(folder.parent_path(), ignored);
        // EEXIST is no failure, whatever stands there; the open and the checks below decide
        // whether it will do.
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            fail("cannot create the shared folder", folder, errno);
        }
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT && !create) {
            return -1;
        }
        // Depending on the platform, a link opened with O_DIRECTORY and O_NOFOLLOW gives either of
        // these two errors.
        if (error == ELOOP || error == ENOTDIR) {
            fail("the shared folder is a link or not a folder:", folder);
        }
        fail("cannot open the shared folder", folder, error);
    }
    Fd guard(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        fail("cannot inspect the shared folder", folder, errno);
    }
    // Ownership comes first, so that the mode of another user's folder is left untouched.
    if (info.st_uid != owner) {
        fail("the shared folder belongs to another user:", folder);
    }
    // Any group or other bit triggers the change: 0755 & 077 is 055, so the folder becomes 0700.
    // Both the check and the change go through the descriptor, not the path.
    if ((info.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0) {
        fail("cannot restrict the shared folder to its owner", folder, errno);
    }
    return guard.release();
}

// Gives, for "a.json", a name like ".a.json.tmp-41-7-0". The process id separates running
// processes, the seed separates runs that get the same id, and the atomic counter separates calls
// and threads within one run.
std::string temporaryName(std::string_view name) {
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    return "." + std::string(name) + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(seed) + "-" +
           std::to_string(counter.fetch_add(1));
}

// write may take fewer bytes than offered: if it takes 6 of 10, the next round offers the
// remaining 4. An interrupted call is repeated with the same bytes.
void writeAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail("cannot write", path, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

} // namespace

SharedFolder SharedFolder::open(const std::filesystem::path& folder) {
    return openOwnedBy(folder, static_cast<std::uint32_t>(::geteuid()));
}

SharedFolder SharedFolder::openOwnedBy(const std::filesystem::path& folder, std::uint32_t owner) {
    if (folder.empty() || !folder.is_absolute()) {
        throw SharedFolderError("the shared folder must be an absolute path: " + folder.string());
    }
    // Opened for its effects and checks alone: the folder now exists and a bad one is reported
    // here. The descriptor closes on return.
    Fd fd(openFolder(folder, owner, true));
    return SharedFolder(folder, owner);
}

std::filesystem::path SharedFolder::file(std::string_view name) const {
    checkName(name);
    return path_ / std::string(name);
}

void SharedFolder::ensure() const {
    Fd folder(openFolder(path_, owner_, true));
}

// Replaces the file as a whole: the bytes go to a temporary file in the same folder, which is then
// renamed over `name`, so a reader finds the old content or the new, not a part. The folder is
// flushed last because the rename is a change to the folder, not to the file.
void SharedFolder::write(std::string_view name, std::string_view bytes) const {
    checkName(name);
    Fd folder(openFolder(path_, owner_, true));
    const std::string temporary = temporaryName(name);
    // O_EXCL refuses a name that already exists, so no other file is overwritten; 0600 keeps the
    // content to the owner from the start.
    Fd out(::openat(folder.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    0600));
    if (out.get() < 0) {
        fail("cannot create a temporary file for", file(name), errno);
    }
    try {
        writeAll(out.get(), bytes, file(name));
        // Must come before the rename; otherwise a crash could leave `name` pointing at a file
        // whose bytes never reached the disk.
        if (::fsync(out.get()) != 0) {
            fail("cannot flush", file(name), errno);
        }
        if (out.close() != 0) {
            fail("cannot close", file(name), errno);
        }
        // renameat replaces whatever stands at `name`, a link included,
        // without following it.
        if (::renameat(folder.get(), temporary.c_str(), folder.get(), std::string(name).c_str()) != 0) {
            fail("cannot replace", file(name), errno);
        }
    } catch (...) {
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        throw;
    }
    ::fsync(folder.get());
}

// None means that the folder or the file is missing; an existing empty file gives an empty string.
// Reading does not create the folder.
std::optional<std::string> SharedFolder::read(std::string_view name, std::size_t maxBytes) const {
    checkName(name);
    const int folderFd = openFolder(path_, owner_, false);
    if (folderFd < 0) {
        return std::nullopt;
    }
    Fd folder(folderFd);
    // Non-blocking, so that a pipe planted under the name cannot hold the
    // reader; it is refused below as not a regular file.
    Fd in(::openat(folder.get(), std::string(name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (in.get() < 0) {
        const int error = errno;
        if (error == ENOENT) {
            return std::nullopt;
        }
        if (error == ELOOP) {
            fail("refusing a link in the shared folder:", file(name));
        }
        fail("cannot open", file(name), error);
    }
    struct stat info {};
    if (::fstat(in.get(), &info) != 0) {
        fail("cannot inspect", file(name), errno);
    }
    if (!S_ISREG(info.st_mode)) {
        fail("not a regular file:", file(name));
    }
    if (info.st_uid != owner_) {
        fail("the file belongs to another user:", file(name));
    }
    // Turns away an oversized file before reading it. A file of exactly maxBytes passes.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        fail("the file is larger than " + std::to_string(maxBytes) + " bytes:", file(name));
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail("cannot read", file(name), errno);
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
        // The file may grow after fstat, so the limit is checked again on what was really read;
        // memory use stays within about one buffer of the limit.
        if (bytes.size() > maxBytes) {
            fail("the file is larger than " + std::to_string(maxBytes) + " bytes:", file(name));
        }
    }
    return bytes;
}

void SharedFolder::remove(std::string_view name) const {
    checkName(name);
    const int folderFd = openFolder(path_, owner_, false);
    if (folderFd < 0) {
        return;
    }
    Fd folder(folderFd);
    // A file already gone counts as removed. A link is removed itself, not its target, and with
    // flags 0 a directory is an error.
    if (::unlinkat(folder.get(), std::string(name).c_str(), 0) != 0 && errno != ENOENT) {
        fail("cannot remove", file(name), errno);
    }
}

} // namespace halvex::shell
