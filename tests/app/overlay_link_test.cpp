/*
 * Checks how the overlay endpoint is read from the environment and how the link sends telemetry
 * snapshots to the overlay as datagrams. The fixture joins a link to a manual clock, recording
 * fakes and a real loopback inbox, so a test can tell which way a datagram went: into `inbox`
 * through the link's own socket, or into `fallback` through the game socket. The link's own socket
 * exists only after ensureSendSocket(). Pacing runs on the manual clock, so a held snapshot goes
 * out only when a test advances it.
 */
#include "app/live/overlay_link.h"
#include "live_engine_test_support.h"
#include "model/byte_reader.h"
#include "support/recording_source_ports.h"

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QByteArray>
#include <QHostAddress>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::GameId;

struct EndpointCase {
    const char* value;
    const char* address;
    quint16 port;
    bool warns;
};

// GoogleTest finds this overload by its name and argument type and uses it to show the row's value
// in test output.
void PrintTo(const EndpointCase& c, std::ostream* os) {
    *os << '"' << c.value << '"';
}

class OverlayEndpointFromEnvironment : public ::testing::TestWithParam<EndpointCase> {
protected:
    // The variable belongs to the whole process, so leaving it set would leak one row's value into
    // later tests.
    ~OverlayEndpointFromEnvironment() override { qunsetenv("HALVEX_OVERLAY_ENDPOINT"); }
    testing::MessageCapture messages;
};

TEST_P(OverlayEndpointFromEnvironment, IsReadOrIgnored) {
    const auto& c = GetParam();
    qputenv("HALVEX_OVERLAY_ENDPOINT", c.value);
    // The allowance is used up by the warning itself: it starts at 1 and must be back at 0 at the
    // end, so a missing warning fails the last check.
    messages.allowedWarnings = c.warns ? 1 : 0;
    const auto endpoint = overlayEndpointFromEnvironment();
    EXPECT_EQ(endpoint.address, QHostAddress(QString::fromLatin1(c.address)));
    EXPECT_EQ(endpoint.port, c.port);
    EXPECT_EQ(messages.allowedWarnings, 0) << "the warning was not given";
}

// The port is what follows the last colon: "::1:45002" gives ::1 and 45002. A bad part discards
// the whole value, so "localhost:45003" ends at port 55000 and not 45003. Host names, port 0,
// ports above 65535 and a missing port are refused with a warning, while an empty value gives the
// default silently.
INSTANTIATE_TEST_SUITE_P(Values, OverlayEndpointFromEnvironment,
                         ::testing::Values(EndpointCase{"", "127.0.0.1", 55000, false},
                                           EndpointCase{"127.0.0.1:45001", "127.0.0.1", 45001, false},
                                           EndpointCase{"::1:45002", "::1", 45002, false},
                                           EndpointCase{"localhost:45003", "127.0.0.1", 55000, true},
                                           EndpointCase{"127.0.0.1:0", "127.0.0.1", 55000, true},
                                           EndpointCase{"127.0.0.1:70000", "127.0.0.1", 55000, true},
                                           EndpointCase{"127.0.0.1", "127.0.0.1", 55000, true}));

// The link on its own, with the game socket's fallback recorded.
class OverlayLinkTest : public ::testing::Test {
protected:
    // The link gets raw pointers to fixture members, so it must not outlive the fixture; each test
    // holds it in a local variable.
    std::unique_ptr<OverlayLink> makeLink() {
        return std::make_unique<OverlayLink>(OverlayLink::Dependencies{
            .clock = &clock,
            .settings = &prefs,
            .live = &live,
            .overlayProcess = &overlayProcess,
            .f1 = &noF1,
            .pmr = &noPmr,
            .activeGame = [] { return GameId::forzaMotorsport; },
            .sendThroughGameSocket =
                [this](const QByteArray& bytes, const QHostAddress& address, quint16 port) {
                    fallback.emplace_back(bytes.begin(), bytes.end());
                    EXPECT_EQ(address, QHostAddress(QHostAddress::LocalHost));
                    EXPECT_EQ(port, inbox.port());
                    return gameSocketOpen;
                },
            .reporter = reporter,
            .endpoint = {QHostAddress(QHostAddress::LocalHost), inbox.port()}});
    }

    static telemetry::TelemetryOverlaySnapshot withBoost(double boost) {
        telemetry::TelemetryOverlaySnapshot s;
        s.boost = boost;
        return s;
    }

    testing::MessageCapture messages;
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences prefs{test_support::settingsInFolder(folder.path(), reporter)};
    testing::ManualClock clock;
    halvex::testing::CallLog calls;
    halvex::testing::RecordingLiveCore live{calls};
    testing::FakeOverlayProcess overlayProcess;
    live::NullF1AdapterFacts noF1;
    live::NullPmrAdapterControl noPmr;
    testing::DatagramInbox inbox;
    std::vector<std::vector<std::uint8_t>> fallback;
    bool gameSocketOpen = true;
};

TEST_F(OverlayLinkTest, WithoutItsOwnSocketTheGameSocketCarriesTheDatagram) {
    auto link = makeLink();
    link->sendOverlayInstant(withBoost(1.5));
    ASSERT_EQ(fallback.size(), 1u);
    EXPECT_EQ(fallback[0].size(), 290u);

    link->ensureSendSocket();
    // Lets the refresh interval pass, so that the second snapshot is not held back behind the
    // first.
    clock.advance(16ms);
    link->sendOverlayInstant(withBoost(2.5));
    ASSERT_TRUE(inbox.waitForCount(1));
    // Still 1: once the link has its own socket, the game socket carries nothing more.
    EXPECT_EQ(fallback.size(), 1u);
    EXPECT_EQ(model::ByteReader(inbox.received[0]).f64(60), 2.5);
    EXPECT_EQ(link->liveBoost(), 2.5);
}

TEST_F(OverlayLinkTest, DatagramCarriesTheLiveCoresValues) {
    live.values.liveDelta = -0.25;
    live.values.engineDamaged = true;
    auto link = makeLink();
    link->ensureSendSocket();
    link->sendOverlayInstant(withBoost(0.0));
    ASSERT_TRUE(inbox.waitForCount(1));
    const model::ByteReader r(inbox.received[0]);
    // Offsets are bytes in the datagram: the delta is an 8-byte double at 152, so the damage flag
    // follows at 152 + 8 = 160.
    EXPECT_EQ(r.f64(152), -0.25);
    EXPECT_EQ(r.u8(160), 1);
}

TEST_F(OverlayLinkTest, SlowRefreshRateHoldsForAHundredMilliseconds) {
    // 10 Hz means 1000 / 10 = 100 ms between datagrams.
    prefs.setRefreshRate(model::HXRefreshRate::hz10);
    auto link = makeLink();
    link->ensureSendSocket();
    link->sendOverlayInstant(withBoost(1.0));
    link->sendOverlayInstant(withBoost(2.0));
    // The second snapshot is held, yet liveBoost() already shows it.
    EXPECT_EQ(link->liveBoost(), 2.0);
    ASSERT_TRUE(inbox.waitForCount(1));
    clock.advance(99ms);
    // At 99 ms this replaces the held 2.0. The last millisecond completes the interval, so the
    // second datagram carries 3.0 and 2.0 is never sent.
    link->sendOverlayInstant(withBoost(3.0));
    clock.advance(1ms);
    ASSERT_TRUE(inbox.waitForCount(2));
    EXPECT_EQ(model::ByteReader(inbox.received[1]).f64(60), 3.0);
}

TEST_F(OverlayLinkTest, EmptyDatagramIsNotSent) {
    auto link = makeLink();
    // No socket of its own is open here, so a datagram would have shown up in `fallback`.
    link->sendOverlayDatagram({});
    EXPECT_TRUE(fallback.empty());
}

TEST_F(OverlayLinkTest, CloseCancelsTheHeldSnapshot) {
    auto link = makeLink();
    link->sendOverlayInstant(withBoost(1.0));
    // The first snapshot went out at once and this one waits on a timer. After close() a full
    // second brings no second datagram, and no timer is left.
    link->sendOverlayInstant(withBoost(2.0));
    link->close();
    clock.advance(1s);
    EXPECT_EQ(fallback.size(), 1u);
    EXPECT_EQ(clock.activeTimers(), 0u);
}

} // namespace
} // namespace halvex::app
