/*
 * Checks how crash events are built, filtered and delivered, by reading back what reached the log
 * file or a local HTTP server. Each client test makes a client over a temporary folder and a
 * hand-moved steady clock, captures events, lets the event loop run until the delivery signal has
 * come often enough, and then parses the log, one JSON object per line. The spy has to be
 * connected before the first capture, or a delivery could be missed. A fatal error is the
 * exception: it is read back without waiting. The last tests cover the parsing of the endpoint
 * text and the naming of exception types.
 */
#include "app/shell/crash_report_client.h"
#include "standin_server.h"
#include "support/temp_folder.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

// A missing file gives an empty list, while a line that is not valid JSON throws and fails the
// test.
std::vector<Json> logLines(const std::filesystem::path& file) {
    std::vector<Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(Json::parse(line));
    }
    return lines;
}

// The function handed out reads this object through its address, so the clock has to outlive the
// client. The fixture owns the clock and the clients are locals of the tests, which keeps that
// order.
struct SteadyClock {
    std::chrono::steady_clock::time_point now{};
    shell::CrashEventDeduplicator::Clock function() {
        return [this] { return now; };
    }
};

class CrashReportClientTest : public ::testing::Test {
protected:
    test_support::TempFolder folder;
    SteadyClock steady;

    // Without an endpoint the client has nowhere to send, and its events go to the log in the
    // temporary folder.
    std::unique_ptr<CrashReportClient> makeClient(std::optional<CrashReportEndpoint> endpoint = {}) {
        CrashReportClient::Options options;
        options.endpoint = std::move(endpoint);
        options.logFolder = folder.path() / "logs";
        options.steadyNow = steady.function();
        options.release = "0.1.0";
        return std::make_unique<CrashReportClient>(std::move(options));
    }

    // Waits until `count` events were delivered one way or the other.
    static void awaitDeliveries(CrashReportClient& client, QSignalSpy& spy, int count) {
        (void)client;
        // The count runs from the creation of the spy, not from the last wait, so a second wait
        // asks for 2. The wait runs the event loop for up to ten seconds. A failed assertion
        // leaves this helper only, and the test goes on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() >= count; }, 10000));
    }
};

TEST_F(CrashReportClientTest, WithoutAnEndpointEventsGoToTheLogWithTheUserIdAlone) {
    auto client = makeClient();
    QSignalSpy delivered(client.get(), &CrashReportClient::delivered);
    client->setUser(model::CrashUser{"u1", "driver@example.com", "Driver One"});
    client->addBreadcrumb({"auth", "signed in", model::CrashLevel::info, nullptr});
    // Returns the id of the event, which the feedback below uses to refer to it.
    const auto id = client->captureException(std::make_exception_ptr(std::logic_error("boom")),
                                             model::CrashContext{"step", {{"name", "restore"}}});
    client->captureMessage("low disk", model::CrashLevel::warning);
    client->captureFeedback("the lap list is empty", id);
    awaitDeliveries(*client, delivered, 3);
    // The second argument of the signal tells whether the server took the event. False means that
    // it was kept in the log.
    EXPECT_FALSE(delivered.at(0).at(1).toBool());

    const auto lines = logLines(client->logFile());
    ASSERT_EQ(lines.size(), 3u);
    const Json& exception = lines[0];
    EXPECT_EQ(exception["event_id"], id);
    EXPECT_EQ(exception["exception"]["type"], "std::logic_error");
    EXPECT_EQ(exception["exception"]["value"], "boom");
    EXPECT_EQ(exception["contexts"]["step"]["name"], "restore");
    // Compares the whole object, so one more field beside the id would fail as well.
    EXPECT_EQ(exception["user"], (Json{{"id", "u1"}})) << "no name or e-mail leaves the program";
    ASSERT_EQ(exception["breadcrumbs"].size(), 1u);
    EXPECT_EQ(exception["breadcrumbs"][0]["category"], "auth");
    EXPECT_EQ(exception["release"], "0.1.0");
    EXPECT_EQ(lines[1]["message"], "low disk");
    EXPECT_EQ(lines[1]["level"], "warning");
    EXPECT_EQ(lines[2]["kind"], "feedback");
    EXPECT_EQ(lines[2]["associated_event_id"], id);
    EXPECT_FALSE(lines[2].contains("breadcrumbs"));
    // Searches the full text of the lines, so the address or the name would be found under any
    // key.
    const std::string all = lines[0].dump() + lines[1].dump() + lines[2].dump();
    EXPECT_EQ(all.find("driver@example.com"), std::string::npos);
    EXPECT_EQ(all.find("Driver One"), std::string::npos);
}

TEST_F(CrashReportClientTest, TheSameErrorOfTheSameUserIsSentOnceAMinute) {
    auto client = makeClient();
    QSignalSpy delivered(client.get(), &CrashReportClient::delivered);
    // Makes a new exception object at each call, so a repeat has to be recognised by its content,
    // not by its address.
    const auto boom = [] { return std::make_exception_ptr(std::runtime_error("boom")); };
    EXPECT_FALSE(client->captureException(boom()).empty());
    steady.now += 59s;
    // An empty id is the answer for an event that was dropped.
    EXPECT_TRUE(client->captureException(boom()).empty()) << "dropped";
    EXPECT_FALSE(client->captureException(std::make_exception_ptr(std::runtime_error("other"))).empty());
    EXPECT_FALSE(client->captureMessage("messages always pass").empty());
    steady.now += 2s;
    // The minute counts from the event that was sent. The repeat dropped at 59 s, only two seconds
    // ago, did not extend it.
    EXPECT_FALSE(client->captureException(boom()).empty()) << "61 s after the first";
    // The first error, the other error, the message and the error after a minute; the dropped one
    // gives no delivery.
    awaitDeliveries(*client, delivered, 4);
    EXPECT_EQ(logLines(client->logFile()).size(), 4u);
}

TEST_F(CrashReportClientTest, KeepsOnlyTheLatestBreadcrumbs) {
    auto client = makeClient();
    QSignalSpy delivered(client.get(), &CrashReportClient::delivered);
    for (int i = 0; i < 150; ++i) {
        client->addBreadcrumb({"step", std::to_string(i), model::CrashLevel::info, nullptr});
    }
    client->captureMessage("now");
    awaitDeliveries(*client, delivered, 1);
    const auto crumbs = logLines(client->logFile()).at(0)["breadcrumbs"];
    ASSERT_EQ(crumbs.size(), CrashReportClient::kBreadcrumbLimit);
    // Of the 150 numbered 0 to 149 the oldest 50 are gone, which leaves 50 to 149, in the order
    // they were added.
    EXPECT_EQ(crumbs.front()["message"], "50");
    EXPECT_EQ(crumbs.back()["message"], "149");
}

TEST_F(CrashReportClientTest, SendsToTheEndpointAndKeepsWhatItCannotSend) {
    standin::Server server(standin::BackendSettings{});
    const quint16 port = server.start();
    // Port 0 would mean that the server did not start.
    ASSERT_NE(port, 0);
    // The user part of the address is the key. It travels in a request header, as checked below.
    const auto endpoint = CrashReportEndpoint::fromDsn(
        QStringLiteral("http://0123456789abcdef0123456789abcdef@127.0.0.1:%1/crash/1").arg(port));
    auto client = makeClient(endpoint);
    QSignalSpy delivered(client.get(), &CrashReportClient::delivered);

    client->captureMessage("sent");
    awaitDeliveries(*client, delivered, 1);
    EXPECT_TRUE(delivered.at(0).at(1).toBool());
    const auto requests = server.backend().requestsTo("/crash/1");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header("x-crash-report-key"), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(Json::parse(requests[0].body)["message"], "sent");
    // An event the server took is not written to the log as well.
    EXPECT_FALSE(std::filesystem::exists(client->logFile()));

    // From here the server answers 503, so the request arrives but counts as not delivered.
    server.backend().addFault({"/crash", "POST", 503});
    client->captureMessage("refused");
    awaitDeliveries(*client, delivered, 2);
    EXPECT_FALSE(delivered.at(1).at(1).toBool());
    const auto kept = logLines(client->logFile());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]["message"], "refused");
}

TEST_F(CrashReportClientTest, AnErrorThatEndsTheProcessIsWrittenAtOnce) {
    auto client = makeClient(CrashReportEndpoint{QUrl("https://crash.invalid/1"), "key"});
    // No wait follows and no event loop runs: the line has to be on disk when the call returns,
    // because a dying process gets no later turn. The endpoint that is set does not change this.
    client->captureFatal(std::make_exception_ptr(std::out_of_range("index 9")));
    const auto lines = logLines(client->logFile());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["level"], "fatal");
    EXPECT_EQ(lines[0]["exception"]["type"], "std::out_of_range");
}

TEST(CrashReportEndpoint, TakesTheKeyFromTheDsnAndRefusesUnsafeOnes) {
    // An empty text means that no endpoint is configured, which is not an error.
    EXPECT_FALSE(CrashReportEndpoint::fromDsn(QString()).has_value());
    const auto secure = CrashReportEndpoint::fromDsn(QStringLiteral("https://abc123@ingest.example.com/42"));
    ASSERT_TRUE(secure.has_value());
    EXPECT_EQ(secure->publicKey, "abc123");
    // The key is cut out of the address that is kept.
    EXPECT_EQ(secure->url, QUrl("https://ingest.example.com/42"));
    // Plain http is accepted for this machine only; the same scheme to another host throws, and so
    // does an address without a key.
    EXPECT_TRUE(CrashReportEndpoint::fromDsn(QStringLiteral("http://k@127.0.0.1:9/crash/1")).has_value());
    EXPECT_THROW(CrashReportEndpoint::fromDsn(QStringLiteral("http://k@ingest.example.com/42")),
                 std::invalid_argument);
    EXPECT_THROW(CrashReportEndpoint::fromDsn(QStringLiteral("https://ingest.example.com/42")),
                 std::invalid_argument);
}

TEST(CrashReportClientNames, ExceptionTypes) {
    EXPECT_EQ(CrashReportClient::exceptionTypeName(std::make_exception_ptr(std::runtime_error("x"))),
              "std::runtime_error");
    // Anything can be thrown in C++, so a value that is no std::exception, and a null pointer,
    // still need a name.
    EXPECT_EQ(CrashReportClient::exceptionTypeName(std::make_exception_ptr(42)), "unknown");
    EXPECT_EQ(CrashReportClient::exceptionTypeName(nullptr), "unknown");
}

} // namespace
} // namespace halvex::app
