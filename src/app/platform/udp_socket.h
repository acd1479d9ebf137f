#pragma once

// The game's UDP socket as the datagram path reads it: bound to one port of
// every IPv4 interface, non-blocking, one system call per datagram read and
// the sender handed back as plain numbers (no address object is made per
// datagram). The owner watches descriptor() for readability (a Qt socket
// notifier in the app) and reads until the socket reports it is empty or
// its own per-event bound is reached; the descriptor stays readable while
// datagrams are left, so nothing is lost by stopping early.
//
// POSIX: BSD sockets with SO_REUSEADDR, so that several listeners of a
// multicast group can share the port. Windows: the same calls through
// Winsock.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace halvex::platform {

// An IPv4 address and port, both in host byte order (0x7F000001 is 127.0.0.1).
struct Ipv4Endpoint {
    std::uint32_t address = 0;
    std::uint16_t port = 0;

    bool operator==(const Ipv4Endpoint&) const = default;
};

class UdpSocket {
public:
    enum class ReadStatus {
        datagram, // one datagram was read
        empty,    // nothing is waiting
        failed,   // the system reported an error (lastError())
    };
    struct Read {
        ReadStatus status = ReadStatus::empty;
        std::size_t size = 0; // of the datagram, cut to the buffer
        Ipv4Endpoint sender;
    };

    virtual ~UdpSocket() = default;

    // The descriptor to watch for readability.
    virtual std::intptr_t descriptor() const = 0;
    // The port the socket is bound to.
    virtual std::uint16_t localPort() const = 0;

    // Socket options; false when the system refuses (it may also grant less
    // than asked, silently).
    virtual bool setReceiveBufferBytes(int bytes) = 0;
    virtual bool setMulticastHops(int hops) = 0;

    // Joins or leaves the IPv4 multicast group `group` on the interface with
    // the system index `interfaceIndex` (0: the system's choice). Join gives
    // the system's reason on failure.
    virtual std::optional<std::string> joinGroup(std::uint32_t group, unsigned interfaceIndex) = 0;
    virtual void leaveGroup(std::uint32_t group, unsigned interfaceIndex) = 0;

    // Reads one datagram into `buffer` without blocking. A datagram longer
    // than the buffer is cut to it.
    virtual Read read(char* buffer, std::size_t capacity) = 0;
    // Sends one datagram; false when the system refused it (lastError()).
    virtual bool sendTo(const char* data, std::size_t size, Ipv4Endpoint to) = 0;

    // The system's text for the last failed call.
    virtual std::string lastError() const = 0;
};

// Binds a UDP socket to `port` on every IPv4 interface, the address shared
// with other sockets of the same port. Port 0 takes a free port. Throws
// std::system_error with the system's reason when the socket cannot be made
// or bound.
std::unique_ptr<UdpSocket> bindUdpSocket(std::uint16_t port);

} // namespace halvex::platform
