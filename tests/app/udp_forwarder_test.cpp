/*
 * Checks how received game datagrams are passed on to the user's targets, from parsing and
 * refusing targets and limiting the rate to real sending over loopback sockets. The pure functions
 * and the rate limit are tested on plain values. The socket tests share a fixture that supplies
 * settings, a manual clock and two inboxes: the clock decides what the rate limit admits, while
 * the datagrams themselves travel through the system. Such a test sets targets, forwards, waits
 * until the sending is done, and only then drains the inbox and counts, since a count taken
 * earlier could miss a datagram that should not have come.
 */
#include "app/live/udp_forwarder.h"
#include "live_engine_test_support.h"
#include "manual_clock.h"
#include "support/f1_datagram.h"
#include "support/forza_datagram.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QNetworkInterface>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;

// A car-telemetry datagram of F1 25, which the engine forwards without the interval.
std::vector<std::uint8_t> f1Telemetry() {
    telemetry::test::F1Header header;
    header.packetId = 6;
    return telemetry::test::F1Datagram::perCar(header, telemetry::test::kTelemetryStride, 3)
        .fillPattern()
        .bytes();
}

TEST(ForwardTargets, TargetsMessageRules) {
    // Five entries go in and three come out, in their original order. An unusable port costs only
    // its own entry, unlike an address that cannot be parsed.
    const auto parsed = parseForwardTargets({{"192.168.1.40", 20777},
                                             {std::nullopt, 5301},
                                             {"10.0.0.2", 0},
                                             {"10.0.0.3", std::nullopt},
                                             {"fe80::1", 9000}});
    ASSERT_TRUE(parsed);
    const std::vector<ForwardTarget> expected{{QHostAddress("192.168.1.40"), 20777},
                                              {QHostAddress("127.0.0.1"), 5301},
                                              {QHostAddress("fe80::1"), 9000}};
    EXPECT_EQ(*parsed, expected) << "port-0 and missing-port entries are left out; a missing ip is loopback";

    EXPECT_FALSE(parseForwardTargets({{"192.168.1.40", 20777}, {"rig.local", 20778}}))
        << "a name instead of a number fails the whole message, so the previous list stays";
    // An empty message is a valid one that clears the list, so the result must hold a value; a
    // refused message holds none.
    EXPECT_TRUE(parseForwardTargets({})->empty());
}

TEST(ForwardTargets, IntervalOfTheRefreshRate) {
    // 60 Hz gives the same interval as 30 Hz: 1000 / 30 rounded down is 33 ms, and targets are not
    // served faster than that. 10 Hz gives 1000 / 10 = 100 ms.
    EXPECT_EQ(forwardIntervalFor(model::HXRefreshRate::hz60), 33);
    EXPECT_EQ(forwardIntervalFor(model::HXRefreshRate::hz30), 33);
    EXPECT_EQ(forwardIntervalFor(model::HXRefreshRate::hz10), 100);
}

// One row of the table below. The port is 64 bits wide so that values no UDP port can have, such
// as 65536, reach the check unchanged.
struct RefusalCase {
    const char* ip;
    std::int64_t port;
    TargetRefusal expected;
};

// GoogleTest finds this by its name and the namespace of RefusalCase, and prints the address and
// port of a failing row instead of its raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.ip << ':' << c.port;
}

class TargetCheck : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(TargetCheck, RefusesLoopsAndBadEntries) {
    const auto& c = GetParam();
    // 192.168.1.20 is this machine's own LAN address in this table.
    const auto isLocal = [](const QHostAddress& a) {
        return isThisMachine(a) || a == QHostAddress("192.168.1.20");
    };
    // The ports passed here are only 20777 and 5300, yet the table expects 55000 and 55001 on this
    // machine to be refused as well, so checkForwardTarget has to add those itself.
    EXPECT_EQ(checkForwardTarget(c.ip, c.port, {20777, 5300}, isLocal), c.expected);
    // A message must exist for each refusal in the table and be empty for an accepted target.
    EXPECT_EQ(refusalMessage(c.expected, c.ip, c.port).empty(), c.expected == TargetRefusal::none);
}

INSTANTIATE_TEST_SUITE_P(Table, TargetCheck,
                         ::testing::Values(RefusalCase{"127.0.0.1", 20777, TargetRefusal::listeningPort},
                                           RefusalCase{"127.0.0.1", 55000, TargetRefusal::listeningPort},
                                           RefusalCase{"127.0.0.1", 55001, TargetRefusal::listeningPort},
                                           RefusalCase{"::1", 5300, TargetRefusal::listeningPort},
                                           RefusalCase{"0.0.0.0", 20777, TargetRefusal::listeningPort},
                                           RefusalCase{"192.168.1.20", 5300, TargetRefusal::listeningPort},
                                           // Broadcast and multicast reach this machine too.
                                           RefusalCase{"255.255.255.255", 20777,
                                                       TargetRefusal::listeningPort},
                                           RefusalCase{"224.0.0.150", 5300, TargetRefusal::listeningPort},
                                           RefusalCase{"239.1.2.3", 20777, TargetRefusal::listeningPort},
                                           RefusalCase{"ff02::1", 5300, TargetRefusal::listeningPort},
                                           RefusalCase{"255.255.255.255", 20778, TargetRefusal::none},
                                           RefusalCase{"224.0.0.150", 20778, TargetRefusal::none},
                                           RefusalCase{"127.0.0.1", 20778, TargetRefusal::none},
                                           RefusalCase{"192.168.1.40", 20777, TargetRefusal::none},
                                           RefusalCase{"192.168.1.40", 55001, TargetRefusal::none},
                                           RefusalCase{"rig.local", 20777, TargetRefusal::notAnAddress},
                                           RefusalCase{"", 20777, TargetRefusal::notAnAddress},
                                           RefusalCase{"192.168.1.40", 0, TargetRefusal::badPort},
                                           RefusalCase{"192.168.1.40", 65536, TargetRefusal::badPort}));

TEST(TargetRateLimitTest, IntervalForLimitedGamesAndASecondBoundForAll) {
    const live::SourceTime t0 = live::SourceTime{} + 1h;
    TargetRateLimit limit;
    EXPECT_TRUE(limit.admit(t0, false, 33ms));
    EXPECT_FALSE(limit.admit(t0 + 10ms, false, 33ms)) << "a Forza datagram 10 ms later is dropped";
    // The second argument lets a datagram skip the interval, but it still counts as a send and
    // starts the interval anew.
    EXPECT_TRUE(limit.admit(t0 + 11ms, true, 33ms)) << "an F1 datagram passes the interval";
    EXPECT_FALSE(limit.admit(t0 + 40ms, false, 33ms)) << "bypassed sends count as sends";
    // The last send was at 11 ms, so 40 ms is 29 ms later and too early, while 44 ms is exactly 33
    // ms later and passes: the bound itself is enough. It also shows that a refused datagram does
    // not restart the interval, or this one would be only 4 ms late.
    EXPECT_TRUE(limit.admit(t0 + 44ms, false, 33ms));

    TargetRateLimit burst;
    // 3,000 bypassed datagrams in 1.5 s (one per 0.5 ms): the first 1,000
    // pass, then nothing until the first of them is a second old.
    std::vector<int> admittedAt;
    for (int i = 0; i < 3000; ++i) {
        if (burst.admit(t0 + std::chrono::microseconds(500 * i), true, 33ms)) {
            admittedAt.push_back(i);
        }
    }
    // Datagrams 0 to 999 fill the first half second. Number 2000 comes at 1000 ms, when number 0
    // is exactly a second old, and from then on each step frees one place, so 2000 to 2999 pass:
    // 2,000 in all.
    ASSERT_EQ(admittedAt.size(), 2000u);
    EXPECT_EQ(admittedAt[999], 999);
    EXPECT_EQ(admittedAt[1000], 2000) << "the 1,001st waits for the first to be a second old";
    // No second holds more than 1,000.
    for (std::size_t k = 1000; k < admittedAt.size(); ++k) {
        // Two admitted datagrams that are 1,000 places apart must lie at least 2,000 steps of 0.5
        // ms apart, which is one second.
        ASSERT_GE(admittedAt[k] - admittedAt[k - 1000], 2000) << "at " << k;
    }
}

// The forwarder over real loopback sockets: `receiver` is a user's target;
// `gameSocket` stands for this program's own game socket.
class UdpForwarderTest : public ::testing::Test {
protected:
    // Forwarding is switched on before any forwarder exists; the test of the switched-off state
    // turns it off again before it builds one.
    UdpForwarderTest() { prefs.setUdpForwarding(true); }

    // The callbacks hold a pointer to the fixture, so the forwarder must not outlive it; the tests
    // keep it in a local variable. isLocal stays empty, and loopback targets are still expected to
    // be recognised, so the forwarder then uses a check of its own. Without storedTargets the list
    // comes only from setTargets.
    std::unique_ptr<UdpForwarder> makeForwarder() {
        return std::make_unique<UdpForwarder>(UdpForwarder::Dependencies{
            .settings = &prefs,
            .reporter = reporter,
            .clock = clock,
            .listeningPorts = [this] { return std::vector<std::uint16_t>{gameSocket.port()}; },
            .isLocal = {},
            .storedTargets = {},
            .log = [this](const std::string& line) { log.push_back(line); }});
    }

    // Starts from the empty target, so that fields not set here have valid values.
    static model::UdpTarget target(const std::string& ip, std::int64_t port, bool enabled = true) {
        model::UdpTarget t = model::UdpTarget::empty();
        t.ip = ip;
        t.port = port;
        t.enabled = enabled;
        return t;
    }

    // The order of these members matters: prefs is built from folder and reporter, so both must be
    // declared before it. Destruction runs the other way round, which keeps the folder until prefs
    // is gone.
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences prefs{test_support::settingsInFolder(folder.path(), reporter)};
    // Time for the rate limit moves only when a test calls advance(), so the intervals are exact
    // however slowly the test runs.
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    testing::DatagramInbox receiver;
    testing::DatagramInbox gameSocket;
    std::vector<std::string> log;
};

TEST_F(UdpForwarderTest, ForzaStreamReachesTheTargetAtMostOncePerInterval) {
    auto forwarder = makeForwarder();
    forwarder->setTargets({target("127.0.0.1", receiver.port())});
    ASSERT_TRUE(forwarder->hasTargets());

    std::vector<std::vector<std::uint8_t>> sent;
    for (int i = 0; i < 10; ++i) {
        halvex::testing::ForzaDatagram d;
        // Gives each datagram different bytes, so that the comparison below shows which ones got
        // through and not just how many.
        d.timestampMs = static_cast<std::uint32_t>(1000 + 10 * i);
        sent.push_back(halvex::testing::forzaMotorsportDatagram(d));
        forwarder->forward(sent.back(), false, std::nullopt);
        // After the send at 0 ms the next may go at 33 ms, and the first datagram at or after that
        // comes at 40 ms; after that one it is 73 ms, so the one at 80 ms passes. The other seven
        // of the ten are dropped.
        clock->advance(10ms);
    }
    ASSERT_TRUE(receiver.waitForCount(3));
    // The third datagram alone does not prove that no fourth follows. Waiting for the forwarder to
    // finish and draining the socket again makes the exact count below meaningful.
    ASSERT_TRUE(forwarder->waitIdle(5s));
    receiver.drain();
    // Read at 0, 10, ..., 90 ms: those at 0, 40 and 80 ms pass.
    ASSERT_EQ(receiver.received.size(), 3u);
    EXPECT_EQ(receiver.received[0], sent[0]) << "sent whole and unchanged";
    EXPECT_EQ(receiver.received[1], sent[4]);
    EXPECT_EQ(receiver.received[2], sent[8]);
    EXPECT_EQ(forwarder->stats().dropped, 7u);
}

TEST_F(UdpForwarderTest, BurstGamesPassTheIntervalAndTheSlowRateWidensIt) {
    // At 10 Hz the interval is 100 ms, against 33 ms in the test before.
    prefs.setRefreshRate(model::HXRefreshRate::hz10);
    auto forwarder = makeForwarder();
    forwarder->setTargets({target("127.0.0.1", receiver.port())});
    const auto f1 = f1Telemetry();
    forwarder->forward(f1, true, std::nullopt);
    clock->advance(1ms);
    forwarder->forward(f1, true, std::nullopt);
    ASSERT_TRUE(receiver.waitForCount(2)) << "F1 datagrams 1 ms apart are both sent";

    const auto forza = halvex::testing::forzaMotorsportDatagram();
    // The last F1 send was at 1 ms. The Forza datagrams come at 51 and 101 ms, 50 and 100 ms after
    // it: the first is too early, the second meets the bound exactly. The F1 sends thus hold back
    // the limited game too.
    clock->advance(50ms);
    forwarder->forward(forza, false, std::nullopt); // 50 ms after the last send: dropped at 100 ms
    clock->advance(50ms);
    forwarder->forward(forza, false, std::nullopt); // 100 ms: sent
    ASSERT_TRUE(receiver.waitForCount(3));
    ASSERT_TRUE(forwarder->waitIdle(5s));
    receiver.drain();
    EXPECT_EQ(receiver.received.size(), 3u);
}

TEST_F(UdpForwarderTest, LoopTargetIsRefusedAndTheOthersStillReceive) {
    auto forwarder = makeForwarder();
    const auto refusals =
        forwarder->setTargets({target("127.0.0.1", gameSocket.port()), target("127.0.0.1", 55001),
                               target("127.0.0.1", receiver.port())});
    // Each refusal pairs the target's position in the given list with the reason. Port 55001 is
    // refused although listeningPorts names only the game socket, and the third target stays in
    // use.
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_EQ(refusals[0], (std::pair<std::size_t, TargetRefusal>{0, TargetRefusal::listeningPort}));
    EXPECT_EQ(refusals[1], (std::pair<std::size_t, TargetRefusal>{1, TargetRefusal::listeningPort}));
    // One line is logged for each refused target.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("refused"), std::string::npos) << log[0];

    const auto f1 = f1Telemetry();
    forwarder->forward(f1, true, std::nullopt);
    ASSERT_TRUE(receiver.waitForCount(1));
    // An empty inbox proves something only once the sending is finished, hence the wait before the
    // drain.
    ASSERT_TRUE(forwarder->waitIdle(5s));
    gameSocket.drain();
    EXPECT_TRUE(gameSocket.received.empty()) << "nothing came back to the game socket";
}

// Every interface's subnet broadcast reaches this machine as well.
TEST(ForwardTargets, ThisMachinesSubnetBroadcastsAreItsOwn) {
    for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& entry : networkInterface.addressEntries()) {
            // Entries without a broadcast address, such as IPv6 ones, have nothing to check. The
            // number of checks depends on the machine the test runs on.
            if (!entry.broadcast().isNull()) {
                EXPECT_TRUE(isThisMachine(entry.broadcast())) << entry.broadcast().toString().toStdString();
            }
        }
    }
    // The counter-check: this address comes from a block reserved for documentation, so no real
    // interface should have it.
    EXPECT_FALSE(isThisMachine(QHostAddress("203.0.113.7")));
}

// A port change turns a stored target into a loop: the check after it
// pauses the target while it stays one, and lets it go on once it is not.
TEST_F(UdpForwarderTest, ARecheckPausesTargetsThatBecameALoop) {
    // The forwarder's callbacks refer to these two variables. They are declared before it so that
    // they outlive it, and a change to them is seen at the next check without setting anything
    // anew.
    std::vector<std::uint16_t> listening{gameSocket.port()};
    std::vector<model::UdpTarget> stored{target("127.0.0.1", receiver.port()), target("10.0.0.9", 20777)};
    auto forwarder = std::make_unique<UdpForwarder>(
        UdpForwarder::Dependencies{.settings = &prefs,
                                   .reporter = reporter,
                                   .clock = clock,
                                   .listeningPorts = [&] { return listening; },
                                   .isLocal = {},
                                   .storedTargets = [&] { return stored; },
                                   .log = [this](const std::string& line) { log.push_back(line); }});
    forwarder->loadTargets();
    // No target is a loop yet. The second stored one is on another address and is not reported at
    // any step of this test.
    EXPECT_TRUE(forwarder->recheckTargets().empty());

    listening.push_back(receiver.port()); // the game now listens where the target is
    // The result lists the paused targets as "address:port".
    EXPECT_EQ(forwarder->recheckTargets(),
              std::vector<std::string>{"127.0.0.1:" + std::to_string(receiver.port())});
    forwarder->ensureForwarder();
    forwarder->forward(f1Telemetry(), true, std::nullopt);
    // Waits for the sending to end, so that the empty inbox below means a paused target and not a
    // slow one.
    ASSERT_TRUE(forwarder->waitIdle(5s));
    receiver.drain();
    EXPECT_TRUE(receiver.received.empty()) << "the paused target receives nothing";

    // Only the list of listening ports changes back; the target is neither loaded nor set again
    // before it receives.
    listening.pop_back();
    EXPECT_TRUE(forwarder->recheckTargets().empty());
    forwarder->forward(f1Telemetry(), true, std::nullopt);
    EXPECT_TRUE(receiver.waitForCount(1)) << "back once it is no loop";
}

TEST_F(UdpForwarderTest, SenderAndDisabledTargetsGetNothing) {
    testing::DatagramInbox other;
    auto forwarder = makeForwarder();
    forwarder->setTargets({target("127.0.0.1", receiver.port()), target("127.0.0.1", other.port(), false)});
    const auto f1 = f1Telemetry();
    // A datagram that the receiver itself sent is not sent back to it.
    forwarder->forward(f1, true, live::DatagramSender::ipv4(0x7F000001, receiver.port()));
    clock->advance(5ms);
    forwarder->forward(f1, true, live::DatagramSender::ipv4(0xC0A80128, 20777));
    ASSERT_TRUE(receiver.waitForCount(1));
    ASSERT_TRUE(forwarder->waitIdle(5s));
    receiver.drain();
    other.drain();
    EXPECT_EQ(receiver.received.size(), 1u);
    EXPECT_TRUE(other.received.empty());

    // Enabling it takes effect from the next datagram, without a restart of anything.
    forwarder->setTargets({target("127.0.0.1", receiver.port()), target("127.0.0.1", other.port(), true)});
    clock->advance(5ms);
    forwarder->forward(f1, true, std::nullopt);
    EXPECT_TRUE(other.waitForCount(1));
}

TEST_F(UdpForwarderTest, NothingStartsWhileForwardingIsOff) {
    prefs.setUdpForwarding(false);
    auto forwarder = makeForwarder();
    forwarder->setTargets({target("127.0.0.1", receiver.port())});
    // With forwarding off, a target and a datagram together must not start the forwarder.
    forwarder->forward(f1Telemetry(), true, std::nullopt);
    EXPECT_FALSE(forwarder->ready());

    prefs.setUdpForwarding(true);
    // The setting is changed first and the forwarder is told afterwards. The target given while
    // forwarding was off has been kept, as the next datagram reaches it without another
    // setTargets.
    forwarder->forwardingChanged(true);
    EXPECT_TRUE(forwarder->ready());
    forwarder->forward(f1Telemetry(), true, std::nullopt);
    EXPECT_TRUE(receiver.waitForCount(1));
    forwarder->forwardingChanged(false);
    // Switching off takes effect within the call: right after it the forwarder is not ready and
    // reports no sending port.
    EXPECT_FALSE(forwarder->ready());
    EXPECT_FALSE(forwarder->sendingPort());
}

} // namespace
} // namespace halvex::app
