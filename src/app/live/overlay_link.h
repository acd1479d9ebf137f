#pragma once

// The overlay link of the main process: takes every snapshot the telemetry
// source builds, limits them to the overlay refresh rate (16, 33 or 100 ms),
// builds the overlay datagram and sends it to the overlay process over
// loopback UDP, 127.0.0.1:55000.
//
// The datagram goes out through a socket of its own, bound to the loopback
// address on an ephemeral port. When that socket fails it is re-created in
// the background, and meanwhile datagrams go out through the game's socket
// while that is open. Nothing is reported when no overlay listens.

#include "app/live/live_clock.h"
#include "app/live/source_neighbours.h"
#include "live/overlay_datagram.h"
#include "live/overlay_throttle.h"
#include "live/source_ports.h"
#include "model/crash_reporter.h"
#include "model/enums.h"
#include "model/shared_preferences.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QHostAddress>

class QUdpSocket;

namespace halvex::app {

struct OverlayEndpoint {
    QHostAddress address;
    quint16 port = 0;
};

// Where the overlay process listens: 127.0.0.1:55000.
OverlayEndpoint standardOverlayEndpoint();

// The standard endpoint, or the "address:port" of the environment variable
// HALVEX_OVERLAY_ENDPOINT (an unreadable value is ignored, with a warning).
// For the program's entry, which chooses the endpoint; a test or tool gives
// its own endpoint directly.
OverlayEndpoint overlayEndpointFromEnvironment();

// The TCP port of the user-id hand-off both processes use: 55001, or the
// HALVEX_OVERLAY_HANDOFF_PORT of the environment (1..65535; an unreadable
// value is ignored, with a warning). The overlay child inherits the main
// window's environment, so both meet on the same port.
std::uint16_t overlayHandoffPortFromEnvironment();

class OverlayLink final : public live::OverlaySink {
public:
    struct Dependencies {
        LiveClock* clock = nullptr;                   // required
        model::SharedPreferences* settings = nullptr; // required: refreshRate
        const live::LiveCoreAccess* live = nullptr;   // required
        OverlayProcessLink* overlayProcess = nullptr; // required
        const live::F1AdapterFacts* f1 = nullptr;     // required: the F1 25 tail
        const live::PmrAdapterControl* pmr = nullptr; // required: the radar
        // The game of the adapter that accepted the last datagram.
        std::function<model::GameId()> activeGame;
        // Sends through the game's socket; false when it is not open.
        std::function<bool(const QByteArray&, const QHostAddress&, quint16)> sendThroughGameSocket;
        std::shared_ptr<model::CrashReporter> reporter; // required
        OverlayEndpoint endpoint = standardOverlayEndpoint();
    };

    explicit OverlayLink(Dependencies dependencies);
    ~OverlayLink() override;
    OverlayLink(const OverlayLink&) = delete;
    OverlayLink& operator=(const OverlayLink&) = delete;

    // Makes sure the send socket exists; a failed bind is reported and leaves none.
    void ensureSendSocket();

    // Offers a snapshot to the throttle. Never throws.
    void sendOverlayInstant(const telemetry::TelemetryOverlaySnapshot& snapshot) override;
    void startDistanceResetCountdown() override { builder_.startDistanceResetCountdown(); }

    // The datagram of a snapshot; empty when building failed.
    std::vector<std::uint8_t> createOverlayDataPacket(const telemetry::TelemetryOverlaySnapshot& snapshot);
    // Sends a built datagram; an empty one is not sent.
    void sendOverlayDatagram(const std::vector<std::uint8_t>& datagram);

    void cancelSendTimer();
    // Cancels the timers and closes the send socket.
    void close();

    // Boost of the newest snapshot offered, a custom-dashboard metric.
    double liveBoost() const { return liveBoost_; }
    const OverlayEndpoint& endpoint() const { return endpoint_; }
    bool hasSendSocket() const { return sendSocket_ != nullptr; }

private:
    void slotEnded();
    void closeSendSocket();

    Dependencies deps_;
    std::shared_ptr<model::CrashReporter> reporter_;
    OverlayEndpoint endpoint_;
    live::OverlayThrottle throttle_;
    live::OverlayDatagramBuilder builder_;
    std::unique_ptr<OneShotTimer> sendTimer_;
    std::unique_ptr<OneShotTimer> recreateTimer_;
    std::unique_ptr<QUdpSocket> sendSocket_;
    double liveBoost_ = 0.0;
};

} // namespace halvex::app
