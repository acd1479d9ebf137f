/*
 * Wraps one non-blocking IPv4 UDP socket for sending, receiving and multicast membership.
 * bindUdpSocket creates and binds the descriptor, then hands it over in an object that closes it
 * on destruction. Addresses and ports cross the interface in host byte order and are swapped just
 * before or after the system call. Setup failures throw, while later failures are reported through
 * return values, most of them leaving their errno in error_ for lastError.
 */
#include "app/platform/udp_socket.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace halvex::platform {

namespace {

class PosixUdpSocket final : public UdpSocket {
public:
    // Takes ownership of the descriptor, which is why copying is deleted: a second owner would
    // close it twice.
    explicit PosixUdpSocket(int fd)
        : fd_(fd) {}
    ~PosixUdpSocket() override { ::close(fd_); }
    PosixUdpSocket(const PosixUdpSocket&) = delete;
    PosixUdpSocket& operator=(const PosixUdpSocket&) = delete;

    std::intptr_t descriptor() const override { return fd_; }

    // Asks the kernel rather than remembering the requested port, so after a bind to port 0 it
    // gives the port that was really assigned. 0 means the query failed.
    std::uint16_t localPort() const override {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return 0;
        }
        return ntohs(address.sin_port);
    }

    bool setReceiveBufferBytes(int bytes) override { return option(SOL_SOCKET, SO_RCVBUF, bytes); }
    bool setMulticastHops(int hops) override { return option(IPPROTO_IP, IP_MULTICAST_TTL, hops); }

    std::optional<std::string> joinGroup(std::uint32_t group, unsigned interfaceIndex) override {
        const ip_mreqn request = membership(group, interfaceIndex);
        if (::setsockopt(fd_, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request) != 0) {
            remember(errno);
            return lastError();
        }
        return std::nullopt;
    }

    void leaveGroup(std::uint32_t group, unsigned interfaceIndex) override {
        // The membership must be built from the same group and interface as in joinGroup, or the
        // kernel finds nothing to drop.
        const ip_mreqn request = membership(group, interfaceIndex);
        ::setsockopt(fd_, IPPROTO_IP, IP_DROP_MEMBERSHIP, &request, sizeof request);
    }

    Read read(char* buffer, std::size_t capacity) override {
        sockaddr_in from{};
        for (;;) {
            // Reset on each attempt, because recvfrom overwrites it with the length of the
            // sender's address.
            socklen_t length = sizeof from;
            const ssize_t size =
                ::recvfrom(fd_, buffer, capacity, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &length);
            // Size 0 is a valid empty datagram, not an end of stream.
            if (size >= 0) {
                Read read;
                read.status = ReadStatus::datagram;
                read.size = static_cast<std::size_t>(size);
                if (from.sin_family == AF_INET) {
                    read.sender = {ntohl(from.sin_addr.s_addr), ntohs(from.sin_port)};
                }
                return read;
            }
            if (errno == EINTR) {
                continue;
            }
            // Nothing is waiting, which is the normal end of a read loop; error_ keeps its earlier
            // value.
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                return {};
            }
            remember(errno);
            Read failed;
            failed.status = ReadStatus::failed;
            return failed;
        }
    }

    bool sendTo(const char* data, std::size_t size, Ipv4Endpoint to) override {
        const sockaddr_in target = socketAddress(to);
        ssize_t sent = 0;
        do {
            sent = ::sendto(fd_, data, size, MSG_DONTWAIT | MSG_NOSIGNAL,
                            reinterpret_cast<const sockaddr*>(&target), sizeof target);
        } while (sent < 0 && errno == EINTR);
        // A full send buffer also ends here, as MSG_DONTWAIT makes the call fail instead of
        // waiting.
        if (sent < 0) {
            remember(errno);
            return false;
        }
        return true;
    }

    // Success does not clear error_, so the text is meaningful only right after a call that
    // failed.
    std::string lastError() const override { return std::strerror(error_); }

    static sockaddr_in socketAddress(Ipv4Endpoint endpoint) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(endpoint.address);
        address.sin_port = htons(endpoint.port);
        return address;
    }

private:
    bool option(int level, int name, int value) {
        if (::setsockopt(fd_, level, name, &value, sizeof value) != 0) {
            remember(errno);
            return false;
        }
        return true;
    }

    static ip_mreqn membership(std::uint32_t group, unsigned interfaceIndex) {
        ip_mreqn request{};
        request.imr_multiaddr.s_addr = htonl(group);
        request.imr_address.s_addr = htonl(INADDR_ANY);
        // The index selects the interface, as the address is left at INADDR_ANY; index 0 leaves
        // the choice to the kernel.
        request.imr_ifindex = static_cast<int>(interfaceIndex);
        return request;
    }

    void remember(int error) { error_ = error; }

    int fd_;
    int error_ = 0;
};

} // namespace

std::unique_ptr<UdpSocket> bindUdpSocket(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot make a UDP socket");
    }
    // Wrapped before the remaining setup, so that a throw below closes the descriptor.
    auto socket = std::make_unique<PosixUdpSocket>(fd);
    const int share = 1;
    // Must come before bind to have an effect on it; sockets that all set it can then bind the
    // same port.
    if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &share, sizeof share) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot share the UDP port");
    }
    const sockaddr_in address = PosixUdpSocket::socketAddress({INADDR_ANY, port});
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::system_error(errno, std::generic_category(),
                                "cannot bind UDP port " + std::to_string(port));
    }
    return socket;
}

} // namespace halvex::platform
