#include "app/platform/single_instance_lock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace halvex::platform {

namespace {

class FlockInstanceLock final : public SingleInstanceLock {
public:
    explicit FlockInstanceLock(std::filesystem::path file)
        : file_(std::move(file)) {}
    ~FlockInstanceLock() override { release(); }
    FlockInstanceLock(const FlockInstanceLock&) = delete;
    FlockInstanceLock& operator=(const FlockInstanceLock&) = delete;

    bool tryAcquire() override {
        if (fd_ >= 0) {
            return true;
        }
        // O_NOFOLLOW: a link planted at the name is refused, not followed.
        const int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            throw std::system_error(errno, std::generic_category(), "cannot open " + file_.string());
        }
        // Each open() is its own open file description, so two locks of one
        // process exclude each other as two processes do.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) {
                return false;
            }
            throw std::system_error(error, std::generic_category(), "cannot lock " + file_.string());
        }
        fd_ = fd;
        return true;
    }

    void release() override {
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_UN);
            ::close(fd_);
            fd_ = -1;
        }
    }

    bool held() const override { return fd_ >= 0; }

private:
    std::filesystem::path file_;
    int fd_ = -1;
};

} // namespace

std::unique_ptr<SingleInstanceLock> makeSingleInstanceLock(const std::filesystem::path& lockFile) {
    return std::make_unique<FlockInstanceLock>(lockFile);
}

} // namespace halvex::platform
