/*
 * Carries a POSIX signal from its handler to a callback on the event loop through one socket pair
 * shared by the process. The handler writes to end 0; a notifier on end 1 drains the bytes, then
 * calls back. The pair must exist before the handlers are installed, and it outlives the object.
 * On Windows no signal is hooked.
 */
#include "runner/termination_signals.h"

#ifndef _WIN32

#include <array>
#include <csignal>

#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace halvex::runner {

namespace {

std::array<int, 2> pipeEnds{-1, -1};
constexpr std::array<int, 3> kSignals{SIGTERM, SIGINT, SIGHUP};

// Runs in signal context, so it keeps to `write`, which is async-signal-safe; a full socket makes
// it fail rather than block.
void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(pipeEnds[0], &byte, 1);
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> callback, QObject* parent)
    : QObject(parent)
    , onSignal_(std::move(callback)) {
    if (pipeEnds[0] < 0 &&
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds.data()) != 0) {
        return;
    }
    notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // The non-blocking read ends the loop once nothing is left; three bytes waiting together
        // give one callback.
        while (::read(pipeEnds[1], bytes, sizeof bytes) > 0) {
        }
        if (onSignal_) {
            onSignal_();
        }
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals) {
        ::sigaction(signal, &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals() {
    // With the default actions back, a later SIGTERM ends the process directly.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals) {
        ::sigaction(signal, &action, nullptr);
    }
}

} // namespace halvex::runner

#else

namespace halvex::runner {

TerminationSignals::TerminationSignals(std::function<void()> callback, QObject* parent)
    : QObject(parent)
    , onSignal_(std::move(callback)) {}

TerminationSignals::~TerminationSignals() = default;

} // namespace halvex::runner

#endif
