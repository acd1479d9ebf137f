#pragma once

// The overlay's side of the user-id hand-off: asks the main window, over TCP
// on the loopback address (port 55001), for the signed-in user's id. The
// overlay first proves it is the main window's own child by sending the token
// it was started with (HX_OVERLAY_TOKEN) and a line end; the main window then
// writes one JSON object {"userId": ...} and closes. The reply is read until
// the close (it may arrive in pieces), at most 4 KiB and 3 s, and only an id
// of the account's form (letters, digits, '-') is accepted: the id names a
// database folder, so nothing else may pass.
//
// Main thread only.

#include "app/live/live_clock.h"
#include "model/crash_reporter.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <QByteArray>
#include <QHostAddress>
#include <QObject>

class QTcpSocket;

namespace halvex::app {

class OverlayUserIdClient final : public QObject {
    Q_OBJECT

public:
    static constexpr std::uint16_t kHandoffPort = 55001;
    static constexpr auto kConnectTimeout = std::chrono::seconds(5);
    static constexpr auto kReadTimeout = std::chrono::seconds(3);

    struct Dependencies {
        std::shared_ptr<LiveClock> clock;               // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        QByteArray token;                               // from HX_OVERLAY_TOKEN
        QHostAddress address = QHostAddress(QHostAddress::LocalHost);
        std::uint16_t port = kHandoffPort;
    };

    explicit OverlayUserIdClient(Dependencies dependencies, QObject* parent = nullptr);
    ~OverlayUserIdClient() override;

    // Starts one request; a request still running is abandoned first.
    void fetchMainAppUserId();

    const std::optional<std::string>& userId() const { return userId_; }
    bool running() const { return socket_ != nullptr; }

    // The token of this process's environment; empty when it has none.
    static QByteArray tokenFromEnvironment();

signals:
    // Once per request: the id, or nullopt when none came (reported).
    void finished(const std::optional<std::string>& userId);

private:
    void connected();
    void readAvailable();
    void ended();
    void fail(const std::string& message, model::CrashLevel level);
    void finish(std::optional<std::string> id);
    void dropSocket();

    Dependencies deps_;
    std::unique_ptr<QTcpSocket> socket_;
    std::unique_ptr<OneShotTimer> timeout_;
    QByteArray reply_;
    bool overflow_ = false;
    std::optional<std::string> userId_;
};

} // namespace halvex::app
