#pragma once

// Auto-detection of the game: while no game has sent yet, one UDP socket per
// game port (games that share a port share its socket), each bound to every
// interface like the game socket; the Project Motor Racing socket joins the
// game's multicast group on the interface the engine was given. The first
// datagram that an adapter accepts from a game the user may use makes that
// game the active one (stored under "activeConnectionGameId"); then the
// auto-detect sockets close and the active game's own socket opens. Le Mans
// Ultimate has no port: its shared-memory probe runs beside the sockets.
//
// It is also the loop's game switch on the single socket: a datagram of
// another allowed game switches the active game only with auto-detection on,
// while nothing records, and never back to the game auto-detection chose last.
//
// A running recording keeps its game: while one runs, a datagram of another
// game neither detects nor switches anything, whatever socket it came in on.
// A recording that has no game yet (started before any game sent) is
// detected by the first game heard, which it then records.
//
// Main thread only.

#include "app/live/source_neighbours.h"
#include "live/beta_access.h"
#include "live/connection_settings_manager.h"
#include "live/source_ports.h"
#include "model/crash_reporter.h"
#include "model/enums.h"
#include "telemetry/debug_log.h"
#include "telemetry/telemetry_adapter.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QHostAddress>
#include <QNetworkInterface>
#include <QObject>

class QUdpSocket;

namespace halvex::app {

class AutoDetector final : public QObject, public AutoDetectListener, public live::AutoDetectSwitch {
    Q_OBJECT

public:
    struct Dependencies {
        live::ConnectionSettingsManager* connection = nullptr; // required
        live::BetaAccess* beta = nullptr;                      // required
        const live::RecorderAccess* recorder = nullptr;        // required
        // The engine's adapters, in any order (asked in the chooser's order). Not owned.
        std::vector<telemetry::TelemetryAdapter*> adapters;
        // Required: the engine's switch of the active game (live session reset
        // and source restart), and the start of the active game's own socket.
        std::function<void(model::GameId)> setActiveConnectionGame{};
        std::function<void()> startTelemetryForActiveGame{};
        // The Le Mans Ultimate shared-memory probe; empty for none.
        std::function<void()> startLmuProbe{};
        std::function<void()> stopLmuProbe{};
        std::optional<QNetworkInterface> multicastInterface{};
        std::shared_ptr<model::CrashReporter> reporter; // required
        telemetry::DebugLog log = telemetry::standardErrorLog();
    };

    explicit AutoDetector(Dependencies dependencies, QObject* parent = nullptr);
    ~AutoDetector() override;

    // ---- AutoDetectListener ----
    bool startListening() override;
    void closeSockets() override;

    // ---- live::AutoDetectSwitch ----
    void handleAutoDetectGame(model::GameId game) override;

    std::optional<model::GameId> lastAutoDetectedGame() const { return lastAutoDetected_; }
    // The Le Mans Ultimate probe found the game.
    void setLastAutoDetectedGame(model::GameId game) { lastAutoDetected_ = game; }
    bool listening() const { return !entries_.empty(); }
    // The distinct sockets, and the port each game listens on.
    std::size_t socketCount() const { return sockets_.size(); }
    std::map<model::GameId, quint16> listenedPorts() const;

private:
    struct Socket {
        QUdpSocket* socket = nullptr;
        model::GameId madeFor = model::GameId::forzaMotorsport;
        std::optional<QHostAddress> joinedGroup;
    };

    void readPending(QUdpSocket* socket);
    void handlePacket(const Socket& socket, telemetry::Datagram datagram);
    telemetry::TelemetryAdapter* adapterFor(const Socket& socket, telemetry::Datagram datagram) const;
    bool keepsRecordingGame(model::GameId game) const;
    void line(const std::string& text) const { telemetry::writeLine(deps_.log, text); }

    Dependencies deps_;
    std::vector<telemetry::TelemetryAdapter*> ordered_;
    std::vector<Socket> sockets_;
    std::map<model::GameId, QUdpSocket*> entries_;
    std::optional<model::GameId> lastAutoDetected_;
    std::vector<char> buffer_;
    bool detected_ = false;
};

} // namespace halvex::app
