#pragma once

// Sends a timed stream to one UDP address at the stream's pace. The waiting
// is the caller's: the program sleeps until each datagram's moment, a test
// records the moments instead.

#include "replay_file.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace halvex::replay {

class ReplaySocketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One UDP socket sending to an IPv4 address and port.
class UdpSender {
public:
    // Throws ReplaySocketError for an address that is not an IPv4 address,
    // a port outside 1..65535 or a socket that cannot be made.
    UdpSender(const std::string& host, int port);
    ~UdpSender();
    UdpSender(const UdpSender&) = delete;
    UdpSender& operator=(const UdpSender&) = delete;

    // Throws ReplaySocketError when the datagram cannot be sent.
    void send(std::span<const std::uint8_t> datagram);

private:
    int fd_ = -1;
    std::vector<std::uint8_t> address_; // a sockaddr_in
};

struct ReplayPace {
    // 2 plays twice as fast; must be above 0.
    double speed = 1.0;
    // Waits until this long after the replay began.
    std::function<void(std::chrono::microseconds)> waitUntil;
};

// Sends every datagram in order, each at its moment divided by the speed.
// `send` gets the datagram; the count sent is returned.
std::size_t replayStream(const std::vector<TimedDatagram>& stream, const ReplayPace& pace,
                         const std::function<void(std::span<const std::uint8_t>)>& send);

} // namespace halvex::replay
