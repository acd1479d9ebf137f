#pragma once

// What the cloud tests share: the stand-in on an ephemeral loopback port, a
// backend client over an in-memory secure store whose browser is the
// stand-in's test browser, a wall clock that moves only when told, waits that
// run the event loop, and a capture of Qt warnings (an unexpected one fails
// the test).

#include "app/services/backend_client.h"
#include "app/services/secure_store.h"
#include "standin_server.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QNetworkAccessManager>
#include <QString>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace halvex::app::testing {

// An upper bound and not a delay: a wait ends as soon as its condition holds.
inline constexpr int kCloudWaitMs = 10000;

inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = kCloudWaitMs) {
    return QTest::qWaitFor(done, timeoutMs);
}

// Waits for an asynchronous callback: `start` gets the callback to call.
template <class T>
std::optional<Outcome<T>> await(const std::function<void(Callback<T>)>& start) {
    // Stays empty when the wait times out, in which case the test has already been marked as
    // failed. A callback that runs inside start() is fine too, as the condition then holds at
    // once.
    std::optional<Outcome<T>> result;
    start([&](Outcome<T> outcome) { result.emplace(std::move(outcome)); });
    if (!waitUntil([&] { return result.has_value(); })) {
        ADD_FAILURE() << "no answer in time";
    }
    return result;
}

struct FakeWallClock {
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
    // The returned function reads now at each call, so a test moves time for an existing client by
    // changing the field. It holds a pointer to this object, which must outlive its users.
    model::WallClock function() {
        return [this] { return now; };
    }
};

// Qt takes a plain function as message handler, so a static pointer leads from it to the object.
// There is one such pointer, so captures must not overlap.
class WarningCapture {
public:
    WarningCapture() {
        // Set before the handler is installed, so that a message arriving right away finds its
        // capture; the destructor undoes both in reverse order.
        current() = this;
        previous_ = qInstallMessageHandler(&WarningCapture::handle);
    }
    ~WarningCapture() {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    std::vector<std::string> warnings;
    // How many warnings may come before one fails the test: with 1, the second fails. Raise it
    // before the warning is provoked, since the check runs as each message arrives.
    int allowed = 0;

private:
    static WarningCapture*& current() {
        static WarningCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        WarningCapture* capture = current();
        if (capture == nullptr || type == QtDebugMsg || type == QtInfoMsg) {
            return;
        }
        capture->warnings.push_back(message.toStdString());
        if (static_cast<int>(capture->warnings.size()) > capture->allowed) {
            ADD_FAILURE() << "unexpected Qt warning: " << message.toStdString();
        }
    }
    QtMessageHandler previous_ = nullptr;
};

class CloudTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(server.start(), 0) << "the stand-in cannot listen"; }

    standin::Backend& backend() { return server.backend(); }

    BackendClient::Dependencies clientDependencies(QUrl base = {}) {
        BackendClient::Dependencies d;
        d.baseUrl = base.isEmpty() ? server.url() : base;
        d.publishableKey = QString::fromStdString(standin::BackendSettings{}.publishableKey);
        d.store = &store;
        d.network = &network;
        d.now = clock.function();
        // Returning false plays a system that cannot open a browser. The address is recorded
        // before that, so tests can see it in either case.
        d.openUrl = [this](const QUrl& url) {
            opened.push_back(url);
            if (!browserWorks) {
                return false;
            }
            browser.open(url, browserEmail, [this](const QUrl& link, const QString& error) {
                browserError = error;
                if (deliverLinks && client) {
                    client->handleIncomingLink(link);
                }
                // Recorded after the client has handled the link, so a test that waits for this
                // entry finds that call finished.
                delivered.push_back(link);
            });
            return true;
        };
        return d;
    }

    BackendClient& makeClient(QUrl base = {}) {
        // Signals are connected before the caller runs initialize(), so events from it are
        // recorded too. The vectors are not cleared when a second client is made.
        client = std::make_unique<BackendClient>(clientDependencies(std::move(base)));
        QObject::connect(client.get(), &BackendClient::authStateChanged,
                         [this](BackendClient::AuthEvent e) { events.push_back(e); });
        QObject::connect(client.get(), &BackendClient::signInFailed,
                         [this](const std::exception_ptr& e) { signInFailures.push_back(e); });
        return *client;
    }

    // Signs `email` in through the browser; false when no session came.
    bool signIn(const QString& email = "rider@example.test") {
        browserEmail = email;
        // Looks at events from this index on, so a signedIn from an earlier sign-in does not end
        // the wait.
        const std::size_t before = events.size();
        if (!client->signInWithOAuth(cloud::OAuthProvider::google)) {
            return false;
        }
        return waitUntil([&] {
            for (std::size_t i = before; i < events.size(); ++i) {
                if (events[i] == BackendClient::AuthEvent::signedIn) {
                    return true;
                }
            }
            return false;
        });
    }

    int eventCount(BackendClient::AuthEvent event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    // Declared first and so destroyed last: warnings raised while the other members are torn down
    // are still caught.
    WarningCapture warnings;
    standin::Server server{standin::BackendSettings{}};
    MemorySecureStore store;
    FakeWallClock clock;
    QNetworkAccessManager network;
    standin::SignInBrowser browser;
    QString browserEmail = "rider@example.test";
    bool browserWorks = true;
    bool deliverLinks = true;
    QString browserError;
    std::vector<QUrl> opened;
    std::vector<QUrl> delivered;
    // Declared after the store, clock and network it points to, so it is destroyed before them.
    std::unique_ptr<BackendClient> client;
    std::vector<BackendClient::AuthEvent> events;
    std::vector<std::exception_ptr> signInFailures;
};

} // namespace halvex::app::testing
