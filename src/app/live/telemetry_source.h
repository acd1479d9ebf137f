#pragma once

// The game socket of the main window and everything that keeps it open: the
// UDP socket on the active game's port (bound to every interface, since the
// game may run on a console), the 5 s inactivity time-out, the throttled
// restarts, and the hand-over to the other kinds of source (auto-detection on
// every port, the Le Mans Ultimate poll). Each datagram read goes to the
// core's datagram loop; one read event may carry several datagrams. At most
// kMaxDatagramsPerRead are read in one go: the rest are read after the event
// loop has run its other work, so that a flood on the network never starves
// the timers or the window.
//
// Main thread only.

#include "app/live/game_socket.h"
#include "app/live/live_clock.h"
#include "app/live/overlay_link.h"
#include "app/live/source_neighbours.h"
#include "live/connection_settings_manager.h"
#include "live/datagram_loop.h"
#include "live/datagram_sender.h"
#include "live/restart_throttle.h"
#include "live/source_ports.h"
#include "model/crash_reporter.h"
#include "model/game_connection_settings.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QObject>

namespace halvex::app {

class TelemetrySource : public QObject {
    Q_OBJECT

public:
    // The port the Project Motor Racing game sends to; a socket bound to it
    // hears only that game, whatever the active game.
    static constexpr std::int64_t kPmrPort = 7576;
    static constexpr auto kInactivityTimeout = std::chrono::seconds(5);
    static constexpr auto kRetryAfterBindFailure = std::chrono::seconds(5);
    static constexpr auto kRetryAfterReceiveError = std::chrono::milliseconds(500);
    static constexpr std::size_t kMaxDatagramsPerRead = 256;

    struct Dependencies {
        live::DatagramLoop* loop = nullptr;                    // required
        live::ConnectionSettingsManager* connection = nullptr; // required
        OverlayLink* overlay = nullptr;                        // required
        LiveClock* clock = nullptr;                            // required
        AutoDetectListener* autoDetect = nullptr;              // required
        LmuPoll* lmuPoll = nullptr;                            // required
        OverlayProcessLink* overlayProcess = nullptr;          // required
        live::PmrAdapterControl* pmr = nullptr;                // required: reset when the socket closes
        std::shared_ptr<model::CrashReporter> reporter;        // required
        // Interface on which multicast groups are joined; none for the system's
        // default. Tests give the loopback interface so that no membership
        // report leaves the machine.
        std::optional<QNetworkInterface> multicastInterface{};
    };

    explicit TelemetrySource(Dependencies dependencies, QObject* parent = nullptr);
    ~TelemetrySource() override;

    // Opens the source of the active game: without a port and with
    // auto-detection on, auto-detection; for Le Mans Ultimate the poll; else
    // the game's socket on `port` or the settings' port. Never throws: a
    // socket that cannot be bound is reported and retried 5 s later.
    void startTelemetry(std::optional<std::int64_t> port = std::nullopt);
    // Closes the socket and starts again with the same port, at most as often
    // as the restart throttle allows.
    void restartTelemetry(std::optional<std::int64_t> port = std::nullopt);
    // Cancels the restart, shared-memory, back-channel and overlay timers. The
    // recording's auto-stop is the datagram loop's alone: a restart of the
    // source after silence leaves it running.
    void cancelTelemetryTimers();
    // Releases every socket and timer.
    void close();

    // The game socket, or null.
    GameSocket* telemetrySocket() const { return socket_; }
    // The port the game socket is bound to, when there is one.
    std::optional<quint16> boundPort() const;
    // Sends bytes through the game socket (the overlay's fallback); false
    // when it is not open. A failure here is not a receive error.
    bool sendThroughGameSocket(const QByteArray& bytes, const QHostAddress& address, quint16 port);

    const live::RestartThrottle& restartThrottle() const { return throttle_; }

private:
    void openGameSocket(std::int64_t port, const model::GameConnectionSettings& settings);
    void closeGameSocket();
    void listen(GameSocket* socket);
    void watchInactivity();
    void inactivityDue();
    void readPending(GameSocket* socket);
    void onSocketError(const std::string& why);
    unsigned multicastInterfaceIndex() const;
    void onInactivity();
    void performRestart(std::optional<std::int64_t> port);
    void retryLater(std::chrono::milliseconds delay);
    void reportSocketError(const std::string& message);

    Dependencies deps_;
    std::shared_ptr<model::CrashReporter> reporter_;
    live::RestartThrottle throttle_;
    std::unique_ptr<OneShotTimer> inactivityTimer_;
    std::unique_ptr<OneShotTimer> restartTimer_;
    std::unique_ptr<OneShotTimer> retryTimer_;
    GameSocket* socket_ = nullptr; // a child of this object
    std::optional<std::uint32_t> joinedGroup_;
    live::SourceTime lastActivity_{};
    std::vector<char> buffer_;
};

} // namespace halvex::app
