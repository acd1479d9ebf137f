#pragma once

// Who sent a datagram: the address and port it came from, as the socket
// reported them. A recording takes the datagrams of one sender only (the
// socket listens on every interface, so a second game on the network would
// otherwise mix its laps into the recording).

#include <array>
#include <cstdint>
#include <string>

namespace halvex::live {

struct DatagramSender {
    // The address in its 16-byte IPv6 form; an IPv4 address as its
    // IPv4-mapped form (::ffff:a.b.c.d), so that both kinds compare alike.
    std::array<std::uint8_t, 16> address{};
    std::uint16_t port = 0;

    // An IPv4 sender; `address` in host byte order (0x7F000001 is 127.0.0.1).
    static DatagramSender ipv4(std::uint32_t address, std::uint16_t port);

    bool isIpv4() const;
    // "192.168.1.20:5300", or "[fe80::1]:5300" for an IPv6 address.
    std::string text() const;

    bool operator==(const DatagramSender&) const = default;
};

} // namespace halvex::live
