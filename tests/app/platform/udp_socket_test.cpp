/*
 * Checks the UDP socket wrapper against plain system sockets on the loopback interface: reading,
 * sending, port sharing and multicast groups. Sockets are bound to port 0 and the chosen port is
 * read back, so tests need no fixed port. Reads do not wait, which is why each test sends first
 * and reads afterwards. A failed bind throws, whereas a failed group join returns its reason.
 */
#include "app/platform/udp_socket.h"

#include <array>
#include <cstring>
#include <string>
#include <system_error>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace halvex::platform {
namespace {

using Status = UdpSocket::ReadStatus;
constexpr std::uint32_t kLoopback = 0x7F000001;

// A plain sender socket of the test, bound to a port of its own.
class Peer {
public:
    // The port is left at 0, so bind picks a free one and getsockname fills it in for port().
    Peer()
        : fd_(::socket(AF_INET, SOCK_DGRAM, 0)) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(kLoopback);
        ::bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local);
        socklen_t length = sizeof local;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &length);
        port_ = ntohs(local.sin_port);
    }
    ~Peer() { ::close(fd_); }
    // The object owns its descriptor, and a copy would close it a second time.
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    void send(const std::string& bytes, std::uint32_t address, std::uint16_t port) const {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(address);
        to.sin_port = htons(port);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(
            ::sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to),
            static_cast<ssize_t>(bytes.size()));
    }
    // Blocks until a datagram arrives, so call it only after something was sent. An error gives an
    // empty string, the same as an empty datagram.
    std::string receive() const {
        std::array<char, 2048> buffer{};
        const ssize_t size = ::recv(fd_, buffer.data(), buffer.size(), 0);
        return size < 0 ? std::string() : std::string(buffer.data(), static_cast<std::size_t>(size));
    }
    std::uint16_t port() const { return port_; }

private:
    int fd_;
    std::uint16_t port_ = 0;
};

// Loopback datagrams are queued by the time sendto returns, so a read right
// after the send sees them.
TEST(UdpSocketTest, ReadsEachDatagramWithItsSenderThenReportsEmpty) {
    auto socket = bindUdpSocket(0);
    ASSERT_NE(socket->localPort(), 0);
    Peer peer;
    peer.send("first", kLoopback, socket->localPort());
    peer.send("second datagram", kLoopback, socket->localPort());

    // Larger than any UDP payload, so nothing is cut in this test.
    std::array<char, 65536> buffer{};
    for (const std::string expected : {"first", "second datagram"}) {
        const auto read = socket->read(buffer.data(), buffer.size());
        ASSERT_EQ(read.status, Status::datagram);
        EXPECT_EQ(std::string(buffer.data(), read.size), expected);
        EXPECT_EQ(read.sender, (Ipv4Endpoint{kLoopback, peer.port()}));
    }
    // With nothing queued the read returns at once with its own status, apart from a datagram of
    // length 0.
    EXPECT_EQ(socket->read(buffer.data(), buffer.size()).status, Status::empty);
}

TEST(UdpSocketTest, ADatagramLongerThanTheBufferIsCutAndTheNextOneIsWhole) {
    auto socket = bindUdpSocket(0);
    Peer peer;
    peer.send("0123456789", kLoopback, socket->localPort());
    peer.send("ok", kLoopback, socket->localPort());

    // Four bytes take "0123" of the ten sent. The rest, "456789", is dropped with its datagram and
    // does not turn up in the next read, which starts at "ok".
    std::array<char, 4> small{};
    const auto cut = socket->read(small.data(), small.size());
    ASSERT_EQ(cut.status, Status::datagram);
    EXPECT_EQ(std::string(small.data(), cut.size), "0123");
    const auto next = socket->read(small.data(), small.size());
    ASSERT_EQ(next.status, Status::datagram);
    EXPECT_EQ(std::string(small.data(), next.size), "ok");
}

TEST(UdpSocketTest, SendsToAnEndpoint) {
    auto socket = bindUdpSocket(0);
    Peer peer;
    ASSERT_TRUE(socket->sendTo("hello", 5, {kLoopback, peer.port()}));
    EXPECT_EQ(peer.receive(), "hello");
}

TEST(UdpSocketTest, APortHeldWithoutSharingIsRefusedWithTheSystemsReason) {
    // This socket does not set an address reuse option, so the port stays exclusive even towards a
    // socket that is willing to share.
    const int holder = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in any{};
    any.sin_family = AF_INET;
    ASSERT_EQ(::bind(holder, reinterpret_cast<const sockaddr*>(&any), sizeof any), 0);
    socklen_t length = sizeof any;
    ::getsockname(holder, reinterpret_cast<sockaddr*>(&any), &length);
    const std::uint16_t port = ntohs(any.sin_port);

    try {
        bindUdpSocket(port);
        ADD_FAILURE() << "the held port was bound";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::address_in_use);
        // The message names the port, so that the user can see which one is taken.
        EXPECT_NE(std::string(e.what()).find(std::to_string(port)), std::string::npos);
    }
    ::close(holder);
}

TEST(UdpSocketTest, TwoSocketsShareAPort) {
    auto first = bindUdpSocket(0);
    // `first` is still open here. Sharing works because both sockets come from bindUdpSocket(),
    // unlike the plain holder in the test above.
    EXPECT_NO_THROW(bindUdpSocket(first->localPort()));
}

TEST(UdpSocketTest, JoinsAGroupOnTheLoopbackInterfaceAndHearsIt) {
    auto socket = bindUdpSocket(0);
    // An index of 0 means that no interface has this name.
    const unsigned loopback = if_nametoindex("lo");
    ASSERT_NE(loopback, 0U);
    constexpr std::uint32_t group = 0xEFFF4D4D; // 239.255.77.77
    // An empty result means success; otherwise it holds the reason as text.
    const auto failure = socket->joinGroup(group, loopback);
    ASSERT_FALSE(failure) << *failure;

    // Multicast sent out of the loopback interface, looped back to members.
    const int sender = ::socket(AF_INET, SOCK_DGRAM, 0);
    // Sends through the same interface the group was joined on. Left to routing, the datagram
    // could go out elsewhere and miss the member.
    in_addr out{};
    out.s_addr = htonl(kLoopback);
    ASSERT_EQ(::setsockopt(sender, IPPROTO_IP, IP_MULTICAST_IF, &out, sizeof out), 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(group);
    to.sin_port = htons(socket->localPort());
    ASSERT_EQ(::sendto(sender, "pmr", 3, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to), 3);
    ::close(sender);

    std::array<char, 64> buffer{};
    const auto read = socket->read(buffer.data(), buffer.size());
    ASSERT_EQ(read.status, Status::datagram);
    EXPECT_EQ(std::string(buffer.data(), read.size), "pmr");
    socket->leaveGroup(group, loopback);
}

TEST(UdpSocketTest, JoiningSomethingThatIsNoGroupGivesTheReason) {
    auto socket = bindUdpSocket(0);
    const auto failure = socket->joinGroup(kLoopback, 0);
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->empty());
}

} // namespace
} // namespace halvex::platform
