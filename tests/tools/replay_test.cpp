/*
 * Checks the replay tools from the stored bytes to the network: the stream encoding and its
 * refusals, the pacing, the UDP sender and the generated laps. The encoding tests share one small
 * stream and need neither clock nor socket, and the pacing test records the requested waits
 * instead of sleeping. The sender test sends real datagrams to a loopback socket and compares what
 * arrives. The lap tests decode generated Forza datagrams with the telemetry view and check them
 * against values worked out from the datagram's index.
 */
#include "replay_file.h"
#include "replay_sender.h"
#include "support/temp_folder.h"
#include "synthetic_laps.h"
#include "telemetry/forza/forza_datagram_view.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace halvex::replay {
namespace {

using namespace std::chrono_literals;

// The gaps (16 ms, then 17 ms) and the sizes (3, 2 and 331 bytes) all differ, so a mixed-up order
// or length shows. The last one needs the parentheses: they mean 331 copies of 0x7E, where braces
// would list two elements.
std::vector<TimedDatagram> threeDatagrams() {
    return {{0us, {1, 2, 3}}, {16'000us, {4, 5}}, {33'000us, std::vector<std::uint8_t>(331, 0x7E)}};
}

TEST(ReplayFile, RoundTrips) {
    const auto stream = threeDatagrams();
    EXPECT_EQ(decodeStream(encodeStream(stream)), stream);
}

// Pins the bytes themselves, which a round trip cannot do because both directions could change
// together. A record is the time in microseconds in eight bytes, the length in four, both lowest
// byte first, then the datagram: 258 is 2 + 1 * 256, hence 2, 1.
TEST(ReplayFile, RecordLayoutIsFixed) {
    const auto bytes = encodeStream({{258us, {0xAB}}});
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{2, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0xAB}));
}

struct BrokenCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

// One test per damaged stream, named after the case, so a failure tells which kind of damage was
// let through.
class BrokenFile : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFile, IsRefused) {
    EXPECT_THROW(decodeStream(GetParam().bytes), ReplayFileError);
}

std::vector<std::uint8_t> withTail(std::vector<std::uint8_t> bytes, std::vector<std::uint8_t> tail) {
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

// The head of a record is 12 bytes. HeadCut has 3 of them after a whole record, DatagramCut
// promises 5 bytes and brings 2, and EmptyDatagram has length 0. TooLong gives the length 0x1FFFF,
// 131071, more than a UDP datagram can hold. TimeGoesBack follows a record at 10 microseconds with
// one at 5; equal or rising times are not what it tests.
INSTANTIATE_TEST_SUITE_P(
    Records, BrokenFile,
    ::testing::Values(BrokenCase{"HeadCut", withTail(encodeStream({{0us, {1}}}), {0, 0, 0})},
                      BrokenCase{"DatagramCut", {0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 1, 2}},
                      BrokenCase{"EmptyDatagram", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                      BrokenCase{"TooLong", {0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0x01, 0}},
                      BrokenCase{"TimeGoesBack", withTail(encodeStream({{10us, {1}}}),
                                                          {5, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 9})}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ReplayFile, FileRoundTripsAndAMissingFileIsAnError) {
    test_support::TempFolder folder;
    const auto path = folder.path() / "laps.hxreplay";
    writeStreamFile(path, threeDatagrams());
    EXPECT_EQ(readStreamFile(path), threeDatagrams());
    EXPECT_THROW(readStreamFile(folder.path() / "none.hxreplay"), ReplayFileError);
}

TEST(ReplayPacing, WaitsForEachMomentScaledBySpeed) {
    std::vector<std::chrono::microseconds> waits;
    std::vector<std::size_t> sizes;
    ReplayPace pace;
    pace.speed = 2.0;
    // Takes the place of sleeping: the moments are recorded and the call returns at once.
    pace.waitUntil = [&](std::chrono::microseconds at) { waits.push_back(at); };
    const auto sent = replayStream(threeDatagrams(), pace,
                                   [&](std::span<const std::uint8_t> d) { sizes.push_back(d.size()); });
    EXPECT_EQ(sent, 3u);
    // The moments count from the start of the stream and are not gaps: at double speed 16000
    // becomes 8000 and 33000 becomes 16500. The first datagram is waited for too, at 0.
    EXPECT_EQ(waits, (std::vector<std::chrono::microseconds>{0us, 8'000us, 16'500us}));
    EXPECT_EQ(sizes, (std::vector<std::size_t>{3, 2, 331}));
}

// A UDP socket on an ephemeral loopback port.
class LoopbackReceiver {
public:
    // The port stays 0 for the bind, which lets the system pick a free one; getsockname then reads
    // back which. Once bound, the socket queues datagrams, so a test may send before it receives.
    LoopbackReceiver() {
        fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        socklen_t length = sizeof(a);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &length);
        port_ = ntohs(a.sin_port);
    }
    ~LoopbackReceiver() { ::close(fd_); }

    int port() const { return port_; }

    // The next datagram, or none within the time-out.
    std::optional<std::vector<std::uint8_t>> receive(std::chrono::milliseconds timeout = 5s) {
        pollfd p{fd_, POLLIN, 0};
        // Poll answers 0 at the time-out and -1 on an error; both come out as no datagram, so a
        // lost one fails the test instead of hanging it.
        if (::poll(&p, 1, static_cast<int>(timeout.count())) != 1) {
            return std::nullopt;
        }
        // Larger than the largest UDP payload, so a datagram is not cut short, and the comparison
        // sees its true length.
        std::vector<std::uint8_t> buffer(65536);
        const auto n = ::recv(fd_, buffer.data(), buffer.size(), 0);
        if (n < 0) {
            return std::nullopt;
        }
        buffer.resize(static_cast<std::size_t>(n));
        return buffer;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST(ReplaySender, DatagramsArriveWholeAndInOrder) {
    LoopbackReceiver receiver;
    UdpSender sender("127.0.0.1", receiver.port());
    const auto stream = syntheticLaps(model::GameId::forzaMotorsport, {1, 5.0, 10});
    // All five are sent before the first is read, so they wait in the receiver's socket buffer; a
    // whole lap might overflow it.
    const std::vector<TimedDatagram> few(stream.begin(), stream.begin() + 5);
    replayStream(few, {}, [&](std::span<const std::uint8_t> d) { sender.send(d); });
    for (const auto& expected : few) {
        const auto got = receiver.receive();
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, expected.bytes);
    }
}

// A host name is refused, not looked up, and a port must lie in 1 to 65535.
TEST(ReplaySender, RefusesAnAddressThatIsNotIpv4OrABadPort) {
    EXPECT_THROW(UdpSender("localhost; rm", 5300), ReplaySocketError);
    EXPECT_THROW(UdpSender("127.0.0.1", 0), ReplaySocketError);
    EXPECT_THROW(UdpSender("127.0.0.1", 70000), ReplaySocketError);
}

TEST(SyntheticLaps, ForzaLapsRiseAtTheGamesRate) {
    const auto stream = syntheticLaps(model::GameId::forzaMotorsport, {3, 10.0, 0});
    // Three laps of 600 datagrams and one second of the fourth.
    ASSERT_EQ(stream.size(), 3u * 600u + 60u);
    std::int64_t lap = 0;
    // Below zero, so that a first distance of 0 still counts as rising.
    double distance = -1.0;
    for (std::size_t i = 0; i < stream.size(); ++i) {
        const auto& d = stream[i];
        const auto datagram = telemetry::forza::ForzaDatagramView::of(d.bytes);
        ASSERT_TRUE(datagram && !datagram->isHorizon()) << i;
        // Rounded from the index, not summed up, so the error does not grow: datagram 1 is at
        // 16667 microseconds, datagram 2 at 33333.
        EXPECT_EQ(d.at.count(), std::llround(static_cast<double>(i) * 1e6 / 60.0));
        const std::int64_t number = datagram->lapNumber();
        // The number may stay or go up by one; a skipped lap or a step back fails.
        EXPECT_TRUE(number == lap || number == lap + 1) << i;
        lap = number;
        EXPECT_GT(datagram->distanceTraveled(), distance) << i;
        distance = datagram->distanceTraveled();
        EXPECT_TRUE(datagram->raceOn());
    }
    EXPECT_EQ(lap, 3);
    EXPECT_EQ(telemetry::forza::ForzaDatagramView::of(stream.back().bytes)->lastLap(), 10.0f);
}

TEST(SyntheticLaps, ARaceStartPutsTheForzaCarOnTheGridBehindTheLineFirst) {
    const auto laps = syntheticLaps(model::GameId::forzaMotorsport, {3, 10.0, 0});
    const auto race = syntheticLaps(model::GameId::forzaMotorsport, {3, 10.0, 0, true});
    // Three seconds on the grid, then the same laps three seconds later.
    ASSERT_EQ(race.size(), laps.size() + 180u);
    for (std::size_t i = 0; i < race.size(); ++i) {
        const auto d = telemetry::forza::ForzaDatagramView::of(race[i].bytes);
        ASSERT_TRUE(d && d->raceOn()) << i;
        if (i < 180) {
            EXPECT_EQ(race[i].at.count(), std::llround(static_cast<double>(i) * 1e6 / 60.0)) << i;
            EXPECT_LT(d->distanceTraveled(), 0.0f) << i;
            EXPECT_EQ(d->speed(), 0.0f) << i;
            EXPECT_EQ(d->lapNumber(), 0) << i;
            EXPECT_EQ(d->currentRaceTime(), 0.0f) << i;
            continue;
        }
        // Datagram 180 of the race, at 3 seconds, is paired with datagram 0 of the plain laps.
        // Exact comparison works because both streams should hold the same values, not merely
        // close ones.
        const auto& lap = laps[i - 180];
        const auto l = telemetry::forza::ForzaDatagramView::of(lap.bytes);
        EXPECT_EQ(race[i].at, lap.at + 3s) << i;
        EXPECT_EQ(d->distanceTraveled(), l->distanceTraveled()) << i;
        EXPECT_EQ(d->lapNumber(), l->lapNumber()) << i;
        EXPECT_EQ(d->currentLap(), l->currentLap()) << i;
    }
}

TEST(SyntheticLaps, EveryUdpGameAndTheLimits) {
    for (auto game : {model::GameId::forzaHorizon5, model::GameId::f125, model::GameId::projectMotorRacing}) {
        for (const bool raceStart : {false, true}) {
            const auto stream = syntheticLaps(game, {1, 5.0, 10, raceStart});
            EXPECT_FALSE(stream.empty());
            // Encoding is the check here: the generated stream must be one the encoder accepts.
            EXPECT_NO_THROW(encodeStream(stream)) << static_cast<int>(game);
        }
    }
    // Forza Horizon 5 datagrams have their own size, 324 bytes.
    EXPECT_EQ(syntheticLaps(model::GameId::forzaHorizon5, {1, 5.0, 10}).front().bytes.size(), 324u);
    // The options are the defaults, so it is the game that is turned down; the next two lines turn
    // down zero laps and a lap of one second.
    EXPECT_THROW(syntheticLaps(model::GameId::lmu, {}), std::invalid_argument);
    EXPECT_THROW(syntheticLaps(model::GameId::forzaMotorsport, {0, 80.0, 0}), std::invalid_argument);
    EXPECT_THROW(syntheticLaps(model::GameId::forzaMotorsport, {3, 1.0, 0}), std::invalid_argument);
}

} // namespace
} // namespace halvex::replay
