/*
 * Sends timed datagrams over one IPv4 UDP socket. replayStream walks the stream, has the caller's
 * waitUntil hold each datagram until its scaled moment and hands it to a send callback, which in
 * the replay program is UdpSender::send. The sender checks port and address before it opens the
 * socket, and owns that socket until its destructor closes it.
 */
#include "replay_sender.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace halvex::replay {

UdpSender::UdpSender(const std::string& host, int port) {
    if (port < 1 || port > 65535) {
        throw ReplaySocketError("port " + std::to_string(port) + " is outside 1..65535");
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
        throw ReplaySocketError("\"" + host + "\" is not an IPv4 address");
    }
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        throw ReplaySocketError(std::string("no UDP socket: ") + std::strerror(errno));
    }
    address_.resize(sizeof(address));
    std::memcpy(address_.data(), &address, sizeof(address));
}

UdpSender::~UdpSender() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void UdpSender::send(std::span<const std::uint8_t> datagram) {
    sockaddr_in address{};
    std::memcpy(&address, address_.data(), sizeof(address));
    for (;;) {
        const auto sent = ::sendto(fd_, datagram.data(), datagram.size(), 0,
                                   reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        if (sent >= 0) {
            return;
        }
        // A signal cut the call short before anything was sent, so the same datagram is tried
        // again.
        if (errno == EINTR) {
            continue;
        }
        // Nobody listening yet on a loopback port: the next datagram may find
        // the program started.
        if (errno == ECONNREFUSED) {
            return;
        }
        throw ReplaySocketError(std::string("sending failed: ") + std::strerror(errno));
    }
}

std::size_t replayStream(const std::vector<TimedDatagram>& stream, const ReplayPace& pace,
                         const std::function<void(std::span<const std::uint8_t>)>& send) {
    // A speed that is 0, negative, infinite or nan falls back to 1, so the division below has a
    // usable divisor.
    const double speed = std::isfinite(pace.speed) && pace.speed > 0.0 ? pace.speed : 1.0;
    std::size_t sent = 0;
    for (const auto& d : stream) {
        if (pace.waitUntil) {
            // Moments count from the replay's start: a datagram at 3,000,000 us is due at
            // 1,500,000 us when speed is 2.
            const auto scaled = static_cast<double>(d.at.count()) / speed;
            pace.waitUntil(std::chrono::microseconds(static_cast<std::int64_t>(std::llround(scaled))));
        }
        send(d.bytes);
        ++sent;
    }
    return sent;
}

} // namespace halvex::replay
