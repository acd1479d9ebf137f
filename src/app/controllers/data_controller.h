#pragma once

// The central controller of the main window. This build holds its live
// engine's telemetry source: the game adapters, the connection settings and
// beta gates, the datagram loop, the game socket and the overlay link. The
// other faces (the per-frame live core, the recorder, the store) and the
// neighbours that own sockets of their own (auto-detection, forwarding, the
// overlay process, the Le Mans Ultimate poll) are given through
// Dependencies; what is not given is a null neighbour that does nothing.
//
// Created once by the loading screen, on the main thread, and used only there.

#include "app/live/live_clock.h"
#include "app/live/overlay_link.h"
#include "app/live/source_neighbours.h"
#include "app/live/telemetry_source.h"
#include "model/crash_reporter.h"
#include "model/enums.h"
#include "model/game_connection_settings.h"
#include "model/shared_preferences.h"
#include "model/value_types.h"
#include "telemetry/source/beta_access.h"
#include "telemetry/source/connection_settings_manager.h"
#include "telemetry/source/datagram_loop.h"
#include "telemetry/source/source_ports.h"
#include "telemetry/telemetry_adapter.h"
#include "telemetry/track_lookup.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QNetworkInterface>
#include <QObject>
#include <QString>

namespace halvex::app {

// The faces and neighbours the telemetry source hands datagrams to. Null
// means the null neighbour.
struct LiveNeighbours {
    telemetry::GameHandlers* handlers = nullptr;
    telemetry::LiveCoreAccess* live = nullptr;
    telemetry::RecorderAccess* recorder = nullptr;
    telemetry::ForwarderAccess* forwarder = nullptr;
    telemetry::AutoDetectSwitch* autoDetectSwitch = nullptr;
    AutoDetectListener* autoDetectListener = nullptr;
    LmuPoll* lmuPoll = nullptr;
    OverlayProcessLink* overlayProcess = nullptr;
};

class DataController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool telemetryReceiving READ telemetryReceiving NOTIFY telemetryReceivingChanged)
    Q_PROPERTY(bool raceOn READ raceOn NOTIFY raceOnChanged)
    Q_PROPERTY(QString activeConnectionGame READ activeConnectionGameName NOTIFY activeConnectionGameChanged)
    Q_PROPERTY(bool autoDetectEnabled READ autoDetectEnabled NOTIFY autoDetectEnabledChanged)

public:
    struct Dependencies {
        model::SharedPreferences* settings = nullptr;   // null for SharedPreferences::instance()
        std::shared_ptr<model::CrashReporter> reporter; // null for processCrashReporter()
        std::shared_ptr<LiveClock> clock;               // null for systemLiveClock()
        // Track names and lengths for the adapters; none for the catalogue's.
        std::optional<telemetry::TrackLookup> tracks{};
        // Adapters of the games that have no built-in one (the controller
        // makes Forza Motorsport's, Forza Horizon 5's, F1 25's and Le Mans
        // Ultimate's), or that replace a built-in one of their game. Owned by
        // the controller.
        std::vector<std::unique_ptr<telemetry::TelemetryAdapter>> extraAdapters;
        // The extras of the F1 25 and Project Motor Racing adapters given in
        // extraAdapters; the built-in F1 25 adapter's are the controller's own.
        const telemetry::F1AdapterFacts* f1 = nullptr;
        telemetry::PmrAdapterControl* pmr = nullptr;
        LiveNeighbours neighbours{};
        // Interface for multicast joins; none for the system's default.
        std::optional<QNetworkInterface> multicastInterface{};
    };

    explicit DataController(Dependencies dependencies, QObject* parent = nullptr);
    ~DataController() override;

    // Telemetry source.
    void startTelemetry(std::optional<std::int64_t> port = std::nullopt) { source_->startTelemetry(port); }
    void restartTelemetry(std::optional<std::int64_t> port = std::nullopt) {
        source_->restartTelemetry(port);
    }
    void processTelemetry(telemetry::Datagram datagram, telemetry::TelemetryFrame frame);
    bool telemetryReceiving() const { return loop_->telemetryReceiving(); }
    bool raceOn() const { return loop_->raceOn(); }
    // The last accepted raw datagram; screens read it at their own rate.
    const std::vector<std::uint8_t>& lastRawPacket() const { return loop_->lastRawPacket(); }

    // Connection settings.
    model::GameConnectionSettings getConnectionSettings(model::GameId game) const;
    std::int64_t activeGamePort() const { return connection_->activeGamePort(); }
    // Does not restart the source. False for settings with an unusable port.
    bool updateConnectionSettings(model::GameId game, const model::GameConnectionSettings& settings);
    void setActiveConnectionGame(model::GameId game);
    void setAutoDetectGame(bool enabled);
    model::GameId activeConnectionGame() const { return connection_->activeGame(); }
    QString activeConnectionGameName() const;
    bool autoDetectEnabled() const { return connection_->autoDetectEnabled(); }

    // Beta gates of the signed-in user.
    void setCurrentUser(const model::HXUser& user);
    bool isConnectionGameAllowedForCurrentUser(model::GameId game) const { return beta_->isAllowed(game); }
    bool fh5BetaEnabled() const { return beta_->fh5BetaEnabled(); }
    bool lmuBetaEnabled() const { return beta_->lmuBetaEnabled(); }

    // Once the database is open: a placeholder session, the connection
    // settings and the forwarding targets, then 200 ms later the source.
    void setupRealtimeComponents();

    // Releases every socket and timer. Also run by the destructor.
    void close();

    const telemetry::DatagramLoop& loop() const { return *loop_; }
    TelemetrySource& source() { return *source_; }
    OverlayLink& overlay() { return *overlay_; }

signals:
    void telemetryReceivingChanged(bool receiving);
    void raceOnChanged(bool raceOn);
    void activeConnectionGameChanged();
    void autoDetectEnabledChanged(bool enabled);

private:
    struct NullNeighbours;
    class ClockAutoStopTimer;

    void restartWithActiveGameSettings();

    model::SharedPreferences& settings_;
    std::shared_ptr<model::CrashReporter> reporter_;
    std::shared_ptr<LiveClock> clock_;
    std::unique_ptr<NullNeighbours> nulls_;
    LiveNeighbours neighbours_;
    std::vector<std::unique_ptr<telemetry::TelemetryAdapter>> adapters_;
    std::unique_ptr<telemetry::F1AdapterFacts> builtInF1Facts_;
    std::unique_ptr<telemetry::BetaAccess> beta_;
    std::unique_ptr<telemetry::ConnectionSettingsManager> connection_;
    std::unique_ptr<ClockAutoStopTimer> autoStop_;
    std::unique_ptr<OverlayLink> overlay_;
    std::unique_ptr<telemetry::DatagramLoop> loop_;
    std::unique_ptr<TelemetrySource> source_;
    std::unique_ptr<OneShotTimer> startupTimer_;
};

} // namespace halvex::app
