/*
 * Checks the receiving end of the overlay's telemetry and the fetch of the user id, both over real
 * loopback sockets. Datagrams arrive in real time, while ticks, timeouts and restarts follow the
 * manual clock, so a test first waits for the kept count and only then ticks or advances.
 * Receiving and decoding can thus be checked apart: arrival alone shows that the stream is alive,
 * and the tracker changes on a tick. The id client is run against a small server that checks the
 * token line and answers in chosen pieces.
 */
#include "app/overlay/overlay_telemetry_link.h"
#include "app/overlay/overlay_user_id_client.h"
#include "live_engine_test_support.h"
#include "manual_clock.h"
#include "support/overlay_snapshots.h"
#include "support/recording_crash_reporter.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::GameId;

// A datagram of the main process's writer with the given rpm and race flag.
QByteArray overlayDatagram(double rpm, bool raceOn = true, GameId game = GameId::forzaMotorsport) {
    // Starts from a filled snapshot and overrides only the two fields the tests look at, so the
    // datagram has the layout and length the reader accepts.
    auto snapshot = test_support::distinctSnapshot();
    snapshot.rpm = rpm;
    snapshot.isRaceOn = raceOn;
    live::OverlayDatagramBuilder builder([](std::string_view) {},
                                         std::make_shared<model::NullCrashReporter>());
    const auto bytes = builder.build(snapshot, {.game = game, .live = test_support::distinctLive()});
    // This constructor copies the bytes, so the result does not depend on the builder, which ends
    // with the function.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

class OverlayTelemetryLinkTest : public ::testing::Test {
protected:
    // The link is listening before each test body begins, so the first datagram cannot be sent too
    // early.
    OverlayTelemetryLinkTest() {
        link.start();
        EXPECT_TRUE(link.listening());
    }

    void send(const QByteArray& datagram) {
        sender.writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost), link.boundPort());
    }
    // Sends and waits until the link has kept `kept` datagrams in all.
    bool sendKept(const QByteArray& datagram, std::uint64_t kept) {
        send(datagram);
        // The count is a running total for the link's whole life, not per call, so each test
        // passes 1, 2, 3 and so on.
        return testing::waitFor([&] { return link.keptDatagrams() >= kept; });
    }

    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    // Has to be declared before the link, which keeps a plain pointer to it and is destroyed
    // first.
    overlay::OverlayTracker tracker{
        {.reporter = reporter, .requestPlan = {}, .raceStarted = {}, .preRaceInputs = {}}};
    double refreshRate = 144.0;
    quint16 port = testing::freeUdpPort();
    // The refresh rate goes in as a function over the member, so a test can change the display's
    // rate while the link runs.
    OverlayTelemetryLink link{{.clock = clock,
                               .reporter = reporter,
                               .tracker = &tracker,
                               .endpoint = {QHostAddress(QHostAddress::LocalHost), port},
                               .displayRefreshRateHz = [this] { return refreshRate; },
                               .panelEnabled = {},
                               .decoded = {}}};
    QUdpSocket sender;
};

TEST_F(OverlayTelemetryLinkTest, OnlyTheNewestOfABurstIsDecoded) {
    send(overlayDatagram(1000.0));
    send(overlayDatagram(2000.0));
    // Waiting for all three before the tick makes this a burst. The manual clock stands still
    // meanwhile, so nothing is decoded early.
    ASSERT_TRUE(sendKept(overlayDatagram(3000.0), 3));
    link.tick();
    // The older two count as kept but are replaced before decoding, and nothing stays pending for
    // a later tick.
    EXPECT_EQ(tracker.state().rpm, 3000.0);
    EXPECT_TRUE(link.raceOn());
    EXPECT_TRUE(link.udpReceiving());
    EXPECT_FALSE(link.hasPendingDatagram());
}

TEST_F(OverlayTelemetryLinkTest, LengthsOutsideTheOverlaysMarkTheRaceOff) {
    ASSERT_TRUE(sendKept(overlayDatagram(4000.0), 1));
    link.tick();
    ASSERT_TRUE(link.raceOn());

    // 331 bytes: only shows that the link is alive.
    QSignalSpy raceOff(&link, &OverlayTelemetryLink::raceOnChanged);
    // Neither length is kept, so the race goes off on arrival without a tick and the count below
    // stays at 1.
    send(QByteArray(331, '\0'));
    send(QByteArray(289, '\0'));
    ASSERT_TRUE(testing::waitFor([&] { return !link.raceOn(); }));
    EXPECT_EQ(link.keptDatagrams(), 1u);
    EXPECT_TRUE(link.udpReceiving());

    // 313 bytes is kept, but the reader refuses it.
    ASSERT_TRUE(sendKept(overlayDatagram(4500.0), 2));
    link.tick();
    ASSERT_TRUE(link.raceOn());
    auto cut = overlayDatagram(5000.0);
    // Passes the length check on arrival, so it raises the count, but fails when the tick decodes
    // it. The race goes off and the tracker keeps the 4500 of the last good datagram.
    cut.resize(313);
    ASSERT_TRUE(sendKept(cut, 3));
    link.tick();
    EXPECT_FALSE(link.raceOn());
    EXPECT_EQ(tracker.state().rpm, 4500.0);
}

TEST_F(OverlayTelemetryLinkTest, SilenceFor5SecondsRebindsTheListener) {
    ASSERT_TRUE(sendKept(overlayDatagram(4000.0), 1));
    link.tick();
    ASSERT_TRUE(link.udpReceiving());
    // One millisecond short of the limit; the next step brings the silence to 5001 ms.
    clock->advance(4999ms);
    EXPECT_TRUE(link.udpReceiving());
    clock->advance(2ms);
    EXPECT_FALSE(link.udpReceiving());
    EXPECT_FALSE(link.raceOn());
    EXPECT_TRUE(tracker.state().streamTimedOut);
    EXPECT_FALSE(link.listening()); // closed for 100 ms
    clock->advance(100ms);
    ASSERT_TRUE(link.listening());
    // The sender knows only this port, so the listener has to come back on the same one.
    EXPECT_EQ(link.boundPort(), port);
    // The count goes on from before the restart, hence 2 and not 1.
    ASSERT_TRUE(sendKept(overlayDatagram(4100.0), 2));
    // No tick has run since, so arrival alone ends the timeout.
    EXPECT_TRUE(link.udpReceiving());
}

TEST_F(OverlayTelemetryLinkTest, QuickRestartsBackOff) {
    link.restartTelemetry(); // 5 s of silence passed long ago for the back-off: at once
    clock->advance(100ms);
    ASSERT_TRUE(link.listening());
    // Only 100 ms have passed since the first restart, so this one is put off and the socket stays
    // open until the full second is over.
    link.restartTelemetry(); // within 2 s: 1 s
    clock->advance(999ms);
    EXPECT_TRUE(link.listening());
    clock->advance(1ms);
    EXPECT_FALSE(link.listening());
    clock->advance(100ms);
    EXPECT_TRUE(link.listening());
    // Repeated with the clock standing still, so the calls count as quick restarts and run into
    // the limit.
    link.restartTelemetry();
    link.restartTelemetry();
    link.restartTelemetry();
    link.restartTelemetry();
    const auto messages = reporter->messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().message, "Too many overlay telemetry restart attempts (5)");
}

TEST_F(OverlayTelemetryLinkTest, TickerFollowsTheDisplayWithin2Seconds) {
    // A frame at 144 Hz lasts 1000 / 144 = 6.9 ms.
    EXPECT_EQ(link.tickerIntervalMs(), 7);
    refreshRate = 60.0;
    // The rate is looked up from time to time and not on each tick, so a change shows only after
    // this wait.
    clock->advance(2000ms);
    EXPECT_EQ(link.tickerIntervalMs(), 16);
    // Stands for a display that reports no rate. The interval goes back to 7 ms, and there is no
    // division by zero.
    refreshRate = 0.0;
    clock->advance(2000ms);
    EXPECT_EQ(link.tickerIntervalMs(), 7);
}

TEST_F(OverlayTelemetryLinkTest, PanelsRebuildFastEveryTickSlowEvery120Ms) {
    QSignalSpy refresh(&link, &OverlayTelemetryLink::refresh);
    ASSERT_TRUE(sendKept(overlayDatagram(4000.0), 1));
    clock->advance(7ms); // one tick of the ticker
    ASSERT_TRUE(link.raceOn());
    // Gathers the ids announced since the last call and then clears the spy, so each check sees
    // only its own stretch of time.
    auto ids = [&] {
        QStringList all;
        for (const auto& args : refresh) {
            all << args.at(0).toStringList();
        }
        refresh.clear();
        return all;
    };
    const auto first = ids();
    EXPECT_TRUE(first.contains("deltaBar"));
    EXPECT_TRUE(first.contains("startingRaceInputs"));
    EXPECT_FALSE(first.contains("radar"));
    EXPECT_TRUE(first.contains("overlayMenu")); // the race came on: dirty
    clock->advance(7ms);
    const auto second = ids();
    EXPECT_TRUE(second.contains("deltaBar"));
    // Only 14 ms have passed in all. The slow panels wait for their 120 ms unless something marks
    // them dirty.
    EXPECT_FALSE(second.contains("overlayMenu"));
    clock->advance(120ms);
    EXPECT_TRUE(ids().contains("lapTimes"));
}

// The main window's hand-off as the test plays it: checks the token line,
// then answers in the pieces given.
class HandoffServer {
public:
    explicit HandoffServer(QByteArray token, std::vector<QByteArray> pieces)
        : token_(std::move(token))
        , pieces_(std::move(pieces)) {
        EXPECT_TRUE(server.listen(QHostAddress(QHostAddress::LocalHost), 0));
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* client = server.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] {
                // The token may arrive in parts, so nothing is read until a whole line is there;
                // readyRead fires again for the rest.
                if (!client->canReadLine()) {
                    return;
                }
                received = client->readLine();
                // The line end belongs to the comparison. On a mismatch the connection is dropped
                // unanswered, which the client sees as nothing received.
                if (received != token_ + '\n') {
                    client->abort();
                    return;
                }
                for (const auto& piece : pieces_) {
                    client->write(piece);
                    // Pushes each piece out before the next is written, so the client can meet a
                    // reply that is not yet complete.
                    client->flush();
                    client->waitForBytesWritten(testing::kWaitMs);
                }
                client->disconnectFromHost();
            });
        });
    }
    quint16 port() const { return server.serverPort(); }

    QTcpServer server;
    // Holds the line with its newline, even when the token was wrong.
    QByteArray received;

private:
    QByteArray token_;
    std::vector<QByteArray> pieces_;
};

class OverlayUserIdClientTest : public ::testing::Test {
protected:
    std::optional<std::string> fetch(quint16 port) {
        OverlayUserIdClient client({.clock = clock, .reporter = reporter, .token = "tok-123", .port = port});
        // Attached before the fetch starts, so a finish that comes at once is not missed.
        QSignalSpy done(&client, &OverlayUserIdClient::finished);
        client.fetchMainAppUserId();
        EXPECT_TRUE(testing::waitFor([&] { return !done.isEmpty(); }));
        // Empty when no usable id came. The client is local, so the result is copied out before it
        // goes.
        return client.userId();
    }

    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
};

TEST_F(OverlayUserIdClientTest, SendsTheTokenFirstAndReadsASplitReply) {
    // The pieces join to {"userId":"a1b2-c3"}. The first cut falls inside the key, so no piece is
    // valid JSON by itself.
    HandoffServer server("tok-123", {R"({"user)", R"(Id":"a1b2-c3")", "}"});
    EXPECT_EQ(fetch(server.port()), "a1b2-c3");
    EXPECT_EQ(server.received, "tok-123\n");
    EXPECT_TRUE(reporter->messages().empty());
}

TEST_F(OverlayUserIdClientTest, RefusesAnIdThatIsNotAnAccountId) {
    // The reply is well-formed JSON, so only the check of the id's own characters can refuse it.
    HandoffServer server("tok-123", {R"({"userId":"../../elsewhere"})"});
    EXPECT_EQ(fetch(server.port()), std::nullopt);
    ASSERT_EQ(reporter->messages().size(), 1u);
}

TEST_F(OverlayUserIdClientTest, NothingReceivedIsAWarning) {
    // The server expects another token, so it hangs up on the client without a reply.
    HandoffServer server("another-token", {});
    EXPECT_EQ(fetch(server.port()), std::nullopt);
    ASSERT_EQ(reporter->messages().size(), 1u);
}

TEST_F(OverlayUserIdClientTest, NoMainWindowIsOneReport) {
    // Opened only to have the system name a free port, then closed, so that the connection attempt
    // finds nobody listening.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress(QHostAddress::LocalHost), 0));
    const quint16 port = probe.serverPort();
    probe.close();
    EXPECT_EQ(fetch(port), std::nullopt);
    EXPECT_EQ(reporter->messages().size(), 1u);
}

} // namespace
} // namespace halvex::app
