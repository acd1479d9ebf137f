// The update check: the feed is handed on only with a detached signature
// that verifies against the embedded key; anything else hands on nothing
// and is reported.

#include "app/home/feed_updater.h"
#include "shell/feed_signature.h"
#include "support/recording_crash_reporter.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QNetworkAccessManager>
#include <QTest>
#include <QtHttpServer/QAbstractHttpServer>
#include <QtHttpServer/QHttpServerRequest>
#include <QtHttpServer/QHttpServerResponder>
#include <QtHttpServer/QHttpServerResponse>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

// Keys of these tests alone: the publisher's and someone else's.
const std::string kPublisher = "5b2e9d4c7a1f3e6b8d0c2a4f6e8b1d3c5a7f9e2b4d6c8a0f1e3b5d7c9a2f4e6b";
const std::string kStranger = "e7c5a3f1d9b7e5c3a1f9d7b5e3c1a9f7d5b3e1c9a7f5d3b1e9c7a5f3d1b9e7c5";

// The signature covers these exact bytes, so the feed is kept as text and compared as text, never
// parsed and written again.
const std::string kFeed =
    R"({"appName":"Halvex","description":"","items":[{"version":"2.4.0","shortVersion":130,"changes":[],)"
    R"("date":"2026-12-01","mandatory":false,"url":"https://updates.example.com/2.4.0",)"
    R"("sha256":"9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08","platform":"windows"}]})";

// The size is passed along, so a zero byte does not cut the text short.
QByteArray bytes(const std::string& text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

// A loopback HTTP server answering fixed paths; every other path is a 404.
class FeedServer final : public QAbstractHttpServer {
public:
    // Port 0 lets the system pick a free port, so tests can run side by side. The result is 0 when
    // listening failed, which callers check before they use folder().
    quint16 start() { return port_ = listen(QHostAddress::LocalHost, 0); }
    QUrl folder() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/updates/").arg(port_)); }

    std::map<QString, QByteArray> answers;
    // Paths in the order they were requested, those without an answer included.
    std::vector<QString> asked;

protected:
    // Returning false makes the base class call missingHandler, which sends the 404. The path is
    // recorded first, so a request for a missing file is still seen by the tests.
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        const QString path = request.url().path();
        asked.push_back(path);
        const auto it = answers.find(path);
        if (it == answers.end()) {
            return false;
        }
        QHttpServerResponse("application/octet-stream", it->second).write(makeResponder(request, socket));
        return true;
    }
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override {
        QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound).write(makeResponder(request, socket));
    }

private:
    quint16 port_ = 0;
};

// Flips the lowest bit of one byte and keeps the length: '0' becomes '1'. An index past the end
// throws.
std::string flipped(std::string text, std::size_t at) {
    text.at(at) = static_cast<char>(text.at(at) ^ 0x01);
    return text;
}

// The flipped feed is still valid JSON, with 131 in place of 130, so only the signature can give
// it away. A signature of double length is reported as a failed fetch, while one that is short or
// empty gets as far as the check and fails there.
TEST(UpdaterCheck, HandsOnOnlyAFeedSignedByTheEmbeddedKey) {
    const std::string good = shell::signFeed(kFeed, kPublisher);
    const struct {
        const char* name;
        std::string feed;
        std::optional<std::string> signature; // none: no signature file
        bool handedOn;
        const char* reported;
    } cases[] = {
        {"good signature", kFeed, good, true, nullptr},
        {"a byte of the feed flipped", flipped(kFeed, kFeed.find("130") + 2), good, false,
         "not signed by the publisher's key"},
        {"a signature byte flipped", kFeed, flipped(good, 10), false, "not signed by the publisher's key"},
        {"no signature file", kFeed, std::nullopt, false, "signature could not be fetched"},
        {"signed by another key", kFeed, shell::signFeed(kFeed, kStranger), false,
         "not signed by the publisher's key"},
        {"a signature one byte short", kFeed, good.substr(1), false, "not signed by the publisher's key"},
        {"an empty signature", kFeed, std::string(), false, "not signed by the publisher's key"},
        {"a signature too long to be one", kFeed, good + good, false, "signature could not be fetched"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FeedServer server;
        ASSERT_NE(server.start(), 0);
        server.answers[QStringLiteral("/updates/app-archive.json")] = bytes(c.feed);
        // Without a signature the path has no entry, and the server answers 404.
        if (c.signature) {
            server.answers[QStringLiteral("/updates/app-archive.json.sig")] = bytes(*c.signature);
        }
        // The updater is given a pointer to the network manager, so the manager is declared first
        // and destroyed last.
        QNetworkAccessManager network;
        auto reporter = std::make_shared<test_support::RecordingCrashReporter>();
        FeedUpdater updater(FeedUpdater::Dependencies{
            .network = &network,
            .reporter = reporter,
            .updateHost = server.folder(),
            .feedPublicKey = shell::publicKeyHexOf(kPublisher),
        });
        std::vector<std::string> told;
        updater.setEvents({.refused = [&](const std::string& why) { told.push_back(why); }});
        // The outer optional tells whether the callback has come, the inner one whether it brought
        // a feed. A refusal is thus an answer too, not an endless wait.
        std::optional<std::optional<std::string>> answer;
        updater.fetchFeed([&](std::optional<std::string> text) { answer = std::move(text); });
        // The server and the client share this thread, so the event loop has to run for either to
        // make progress. The limit of 30 seconds matters only when no answer comes.
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 30'000));
        EXPECT_EQ(answer->has_value(), c.handedOn);
        // A refused feed is told on screen, once.
        EXPECT_EQ(told.size(), c.handedOn ? 0u : 1u);
        if (c.handedOn) {
            // The text must be the served one byte for byte, as that is what was signed.
            EXPECT_EQ(**answer, c.feed);
            EXPECT_TRUE(reporter->messages().empty());
        } else {
            // rfind with position 0 matches only at the start of the text.
            EXPECT_EQ(told[0].rfind("The update was refused: its feed ", 0), 0u) << told[0];
            ASSERT_EQ(reporter->messages().size(), 1u);
            // `reported` is null for the good signature alone, which does not reach this branch.
            EXPECT_NE(reporter->messages()[0].message.find(c.reported), std::string::npos)
                << reporter->messages()[0].message;
            EXPECT_NE(reporter->messages()[0].message.find("no update offered"), std::string::npos);
        }
        // The order is fixed, feed before signature, and each is fetched once: a refused feed is
        // not asked for again.
        EXPECT_EQ(server.asked, (std::vector<QString>{QStringLiteral("/updates/app-archive.json"),
                                                      QStringLiteral("/updates/app-archive.json.sig")}));
    }
}

// The server has no answers, so the feed gets a 404 and the check ends there with a single report.
// `betaTester` picks the feed with the "beta-" prefix, which shows in the one path requested.
TEST(UpdaterCheck, AFeedThatCannotBeFetchedAsksForNoSignature) {
    FeedServer server;
    ASSERT_NE(server.start(), 0);
    QNetworkAccessManager network;
    auto reporter = std::make_shared<test_support::RecordingCrashReporter>();
    FeedUpdater updater(FeedUpdater::Dependencies{
        .network = &network,
        .reporter = reporter,
        .updateHost = server.folder(),
        .feedPublicKey = shell::publicKeyHexOf(kPublisher),
        .betaTester = true,
    });
    std::optional<std::optional<std::string>> answer;
    updater.fetchFeed([&](std::optional<std::string> text) { answer = std::move(text); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 30'000));
    EXPECT_FALSE(answer->has_value());
    EXPECT_EQ(server.asked, (std::vector<QString>{QStringLiteral("/updates/beta-app-archive.json")}));
    ASSERT_EQ(reporter->messages().size(), 1u);
    EXPECT_NE(reporter->messages()[0].message.find("could not be fetched"), std::string::npos);
}

// The suffix is added to the whole file name, after ".json". An empty URL stays empty instead of
// turning into a bare ".sig".
TEST(UpdaterCheck, TheSignatureLiesBesideTheFeed) {
    EXPECT_EQ(FeedUpdater::signatureUrl(QUrl("https://updates.example/desktop/app-archive.json")),
              QUrl("https://updates.example/desktop/app-archive.json.sig"));
    EXPECT_EQ(FeedUpdater::signatureUrl(QUrl()), QUrl());
}

} // namespace
} // namespace halvex::app
