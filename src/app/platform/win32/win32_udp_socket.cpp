/*
 * Provides a non-blocking IPv4 UDP socket with multicast membership on top of Winsock.
 * bindUdpSocket starts Winsock, creates and configures the socket and returns it bound, or throws;
 * after that, failures come back as return values. A failing call stores its code in error_, and
 * lastError turns that into text. Addresses and ports are in host byte order at the interface and
 * are swapped to network order only where a Winsock structure is filled or read.
 */
#include "app/platform/udp_socket.h"

#ifdef _WIN32

#include <string>
#include <system_error>

#include <winsock2.h>
#include <ws2tcpip.h>

namespace halvex::platform {

namespace {

// Winsock wants one start-up per process before its first socket.
void startWinsock() {
    // A function-local static is initialised once even with several threads, and it keeps the
    // result: after a failed start every later call throws as well, without a new attempt.
    static const bool started = [] {
        WSADATA data{};
        return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    if (!started) {
        throw std::system_error(::WSAGetLastError(), std::system_category(), "cannot start Winsock");
    }
}

std::string systemText(int error) {
    return std::system_category().message(error);
}

// Owns the socket and closes it on destruction; a copy would close the same socket twice.
class WinsockUdpSocket final : public UdpSocket {
public:
    explicit WinsockUdpSocket(SOCKET socket)
        : socket_(socket) {}
    ~WinsockUdpSocket() override { ::closesocket(socket_); }
    WinsockUdpSocket(const WinsockUdpSocket&) = delete;
    WinsockUdpSocket& operator=(const WinsockUdpSocket&) = delete;

    std::intptr_t descriptor() const override { return static_cast<std::intptr_t>(socket_); }

    // Asks the system for the real port, which matters after binding to port 0, where Windows
    // picks one. Returns 0 when the query fails.
    std::uint16_t localPort() const override {
        sockaddr_in address{};
        int length = sizeof address;
        if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return 0;
        }
        return ntohs(address.sin_port);
    }

    bool setReceiveBufferBytes(int bytes) override { return option(SOL_SOCKET, SO_RCVBUF, bytes); }
    bool setMulticastHops(int hops) override { return option(IPPROTO_IP, IP_MULTICAST_TTL, hops); }

    // The result is reversed from the other calls: nullopt means joined, a text is the reason for
    // failure.
    std::optional<std::string> joinGroup(std::uint32_t group, unsigned interfaceIndex) override {
        const ip_mreq request = membership(group, interfaceIndex);
        if (::setsockopt(socket_, IPPROTO_IP, IP_ADD_MEMBERSHIP, reinterpret_cast<const char*>(&request),
                         sizeof request) != 0) {
            error_ = ::WSAGetLastError();
            return lastError();
        }
        return std::nullopt;
    }

    // Must get the same group and interface as joinGroup. A failure is ignored and leaves error_
    // alone.
    void leaveGroup(std::uint32_t group, unsigned interfaceIndex) override {
        const ip_mreq request = membership(group, interfaceIndex);
        ::setsockopt(socket_, IPPROTO_IP, IP_DROP_MEMBERSHIP, reinterpret_cast<const char*>(&request),
                     sizeof request);
    }

    // Takes at most one datagram and never waits, so a caller can repeat it until nothing is left.
    Read read(char* buffer, std::size_t capacity) override {
        sockaddr_in from{};
        int length = sizeof from;
        const int size = ::recvfrom(socket_, buffer, static_cast<int>(capacity), 0,
                                    reinterpret_cast<sockaddr*>(&from), &length);
        // A size of 0 is a valid empty datagram, not an end of data as it would be with TCP.
        if (size >= 0) {
            return {.status = ReadStatus::datagram,
                    .size = static_cast<std::size_t>(size),
                    .sender = {ntohl(from.sin_addr.s_addr), ntohs(from.sin_port)}};
        }
        const int error = ::WSAGetLastError();
        switch (error) {
        case WSAEWOULDBLOCK:
            // Nothing is waiting; this is not a failure, so error_ keeps its value.
            return {};
        case WSAEMSGSIZE: // cut to the buffer, as on POSIX
            // Winsock fills the buffer, drops the rest and reports an error. A 1500-byte datagram
            // read into 1024 bytes thus becomes a datagram of size 1024 with its sender.
            return {.status = ReadStatus::datagram,
                    .size = capacity,
                    .sender = {ntohl(from.sin_addr.s_addr), ntohs(from.sin_port)}};
        default:
            error_ = error;
            return {.status = ReadStatus::failed, .size = 0, .sender = {}};
        }
    }

    bool sendTo(const char* data, std::size_t size, Ipv4Endpoint to) override {
        const sockaddr_in target = socketAddress(to);
        // The socket does not block, so a full send buffer also ends here as a failure.
        if (::sendto(socket_, data, static_cast<int>(size), 0, reinterpret_cast<const sockaddr*>(&target),
                     sizeof target) < 0) {
            error_ = ::WSAGetLastError();
            return false;
        }
        return true;
    }

    std::string lastError() const override { return systemText(error_); }

    static sockaddr_in socketAddress(Ipv4Endpoint endpoint) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(endpoint.address);
        // Port 5000 is 0x1388 and must lie in memory as the bytes 13 88, whatever the machine's
        // own order.
        address.sin_port = htons(endpoint.port);
        return address;
    }

private:
    bool option(int level, int name, int value) {
        if (::setsockopt(socket_, level, name, reinterpret_cast<const char*>(&value), sizeof value) != 0) {
            error_ = ::WSAGetLastError();
            return false;
        }
        return true;
    }

    // An interface index goes in imr_interface as 0.0.0.index.
    static ip_mreq membership(std::uint32_t group, unsigned interfaceIndex) {
        ip_mreq request{};
        request.imr_multiaddr.s_addr = htonl(group);
        // Index 0 becomes the any-address, which leaves the choice of interface to the system.
        request.imr_interface.s_addr = htonl(interfaceIndex);
        return request;
    }

    SOCKET socket_;
    // The code of the latest failure; a later success does not reset it.
    int error_ = 0;
};

} // namespace

std::unique_ptr<UdpSocket> bindUdpSocket(std::uint16_t port) {
    startWinsock();
    const SOCKET socket = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (socket == INVALID_SOCKET) {
        throw std::system_error(::WSAGetLastError(), std::system_category(), "cannot make a UDP socket");
    }
    // Takes ownership before the remaining steps, so the socket is closed when one of them throws.
    auto owned = std::make_unique<WinsockUdpSocket>(socket);
    u_long nonBlocking = 1;
    const BOOL share = TRUE;
    // Address sharing has to be set before bind to have an effect on it; it lets several sockets
    // use the same port.
    if (::ioctlsocket(socket, FIONBIO, &nonBlocking) != 0 ||
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&share), sizeof share) !=
            0) {
        throw std::system_error(::WSAGetLastError(), std::system_category(), "cannot set up the UDP socket");
    }
    // Binds on all local interfaces.
    const sockaddr_in address = WinsockUdpSocket::socketAddress({INADDR_ANY, port});
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::system_error(::WSAGetLastError(), std::system_category(),
                                "cannot bind UDP port " + std::to_string(port));
    }
    return owned;
}

} // namespace halvex::platform

#endif // _WIN32
