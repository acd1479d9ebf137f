#include "app/platform/process_watch.h"

#include <cerrno>

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace halvex::platform {

namespace {

// Linux: a pidfd becomes readable when its process ends (a zombie counts as
// ended), and it can never come to mean another process.
class PidfdProcess final : public WatchedProcess {
public:
    explicit PidfdProcess(int fd)
        : fd_(fd) {}
    ~PidfdProcess() override { ::close(fd_); }
    PidfdProcess(const PidfdProcess&) = delete;
    PidfdProcess& operator=(const PidfdProcess&) = delete;

    bool hasExited() override {
        pollfd entry{fd_, POLLIN, 0};
        return ::poll(&entry, 1, 0) == 1 && (entry.revents & (POLLIN | POLLHUP)) != 0;
    }

private:
    int fd_;
};

// Systems without pidfds: the id is probed with signal 0. ESRCH means no
// such process; a zombie still answers, so an unreaped parent reads as alive.
class SignalProbeProcess final : public WatchedProcess {
public:
    explicit SignalProbeProcess(pid_t pid)
        : pid_(pid) {}
    bool hasExited() override { return ::kill(pid_, 0) != 0 && errno == ESRCH; }

private:
    pid_t pid_;
};

} // namespace

ProcessOpening openProcessForWatch(std::uint32_t processId) {
    ProcessOpening opening;
    // Ids 0 and above the signed range name process groups or nothing.
    if (processId == 0 || processId > 0x7FFFFFFFu) {
        opening.result = ProcessOpening::Result::failed;
        return opening;
    }
    const auto pid = static_cast<pid_t>(processId);
#ifdef SYS_pidfd_open
    const long fd = ::syscall(SYS_pidfd_open, pid, 0);
    if (fd >= 0) {
        opening.result = ProcessOpening::Result::opened;
        opening.process = std::make_unique<PidfdProcess>(static_cast<int>(fd));
        return opening;
    }
    if (errno == ESRCH) {
        opening.result = ProcessOpening::Result::gone;
        return opening;
    }
    if (errno != ENOSYS) {
        opening.result = ProcessOpening::Result::failed;
        return opening;
    }
#endif
    if (::kill(pid, 0) != 0 && errno == ESRCH) {
        opening.result = ProcessOpening::Result::gone;
        return opening;
    }
    opening.result = ProcessOpening::Result::opened;
    opening.process = std::make_unique<SignalProbeProcess>(pid);
    return opening;
}

} // namespace halvex::platform
