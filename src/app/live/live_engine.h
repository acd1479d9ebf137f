#pragma once

// The live engine of the main process, in one place: it owns and wires the
// game adapters, the user's beta gates, the connection settings, the datagram
// loop, the per-frame live core with every game's rules, the overlay link and
// the game socket (the telemetry source).
//
//   game socket -> TelemetrySource -> DatagramLoop -> game rules (handler)
//                                          |               -> LiveCore (via LiveCoreLink)
//                                          +-> OverlayLink (overlay datagram, live values of the core)
//                                          +-> recorder, forwarder, auto-detection (ports)
//
// The neighbours that later parts of the engine bring (the recorder,
// forwarding, auto-detection, the Le Mans Ultimate poll, the overlay process,
// the engine-damage watcher) plug in through the ports of
// LiveNeighbours; until one is given, the engine wires its null
// implementation. The settings store, the crash reporter and the clock are
// required: the caller chooses them.
//
// Main thread only.

#include "app/live/live_clock.h"
#include "app/live/lmu_poller.h"
#include "app/live/overlay_link.h"
#include "app/live/source_neighbours.h"
#include "app/live/telemetry_source.h"
#include "app/live/worker_strategy_planner.h"
#include "live/beta_access.h"
#include "live/connection_settings_manager.h"
#include "live/datagram_loop.h"
#include "live/game_rules_set.h"
#include "live/live_core.h"
#include "live/live_core_link.h"
#include "live/live_services.h"
#include "live/source_ports.h"
#include "model/crash_reporter.h"
#include "model/shared_preferences.h"
#include "model/value_types.h"
#include "telemetry/lmu/shared_map_source.h"
#include "telemetry/telemetry_adapter.h"
#include "telemetry/track_lookup.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QNetworkInterface>

namespace halvex::app {

// The engine's neighbours; a null one is its null implementation.
struct LiveNeighbours {
    live::RecorderAccess* recorder = nullptr;
    live::ForwarderAccess* forwarder = nullptr;
    live::AutoDetectSwitch* autoDetectSwitch = nullptr;
    AutoDetectListener* autoDetectListener = nullptr;
    LmuPoll* lmuPoll = nullptr;
    OverlayProcessLink* overlayProcess = nullptr;
    live::EngineDamageMonitor* engineDamage = nullptr;
};

class LiveEngine {
public:
    struct Dependencies {
        model::SharedPreferences* settings = nullptr;   // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        std::shared_ptr<LiveClock> clock;               // required: systemLiveClock() outside tests
        // Where the overlay datagrams go.
        OverlayEndpoint overlayEndpoint = standardOverlayEndpoint();
        // Track names and lengths for the adapters and the core; none for the catalogue's.
        std::optional<telemetry::TrackLookup> tracks{};
        // Adapters that replace a built-in one of their game (the engine
        // makes Project Motor Racing's, Forza Motorsport's, Forza Horizon 5's,
        // F1 25's and Le Mans Ultimate's). Owned by the engine.
        std::vector<std::unique_ptr<telemetry::TelemetryAdapter>> extraAdapters;
        // The extras of the F1 25 and Project Motor Racing adapters given in
        // extraAdapters; the built-in adapters' are the engine's own.
        const live::F1AdapterFacts* f1 = nullptr;
        live::PmrAdapterControl* pmr = nullptr;
        LiveNeighbours neighbours{};
        // Interface for multicast joins; none for the system's default.
        std::optional<QNetworkInterface> multicastInterface{};
        // Le Mans Ultimate's shared memory (the platform's, or a test's):
        // with it and no lmuPoll neighbour, the engine polls the game itself.
        telemetry::SharedMapSource* lmuMaps = nullptr;
    };

    explicit LiveEngine(Dependencies dependencies);
    ~LiveEngine();
    LiveEngine(const LiveEngine&) = delete;
    LiveEngine& operator=(const LiveEngine&) = delete;

    // Start-up once the database is open: a placeholder session, the
    // connection settings and the forwarding targets, then 200 ms later the
    // source. start() does the same without the delay.
    void setupRealtimeComponents();
    void start();
    // Releases every socket and timer. Also run by the destructor.
    void close();

    // Telemetry source.
    void startTelemetry(std::optional<std::int64_t> port = std::nullopt) {
        sourceStarted_ = true;
        source_->startTelemetry(port);
    }
    void restartTelemetry(std::optional<std::int64_t> port = std::nullopt) {
        sourceStarted_ = true;
        source_->restartTelemetry(port);
    }
    void processTelemetry(telemetry::Datagram datagram, telemetry::TelemetryFrame frame) {
        loop_->processTelemetry(datagram, std::move(frame));
    }

    // Connection settings and the active game.
    model::GameConnectionSettings getConnectionSettings(model::GameId game) const {
        return connection_->settingsFor(game);
    }
    // Does not restart the source. False for settings with an unusable port.
    bool updateConnectionSettings(model::GameId game, const model::GameConnectionSettings& settings) {
        return connection_->updateSettings(game, settings);
    }
    // Before the source has started (the start-up's 200 ms wait) these only
    // change the settings: the start opens the chosen game's socket, once.
    void setActiveConnectionGame(model::GameId game);
    void setAutoDetectGame(bool enabled);

    // Beta gates of the signed-in user.
    void setCurrentUser(const model::HXUser& user);

    bool sourceStarted() const { return sourceStarted_; }

    const live::DatagramLoop& loop() const { return *loop_; }
    live::DatagramLoop& loop() { return *loop_; }
    const live::LiveCore& core() const { return *core_; }
    // The recorder's link to the core it resets (Recorder::attach).
    live::LiveCore& core() { return *core_; }
    live::GameRulesSet& rules() { return *rules_; }
    const live::BetaAccess& beta() const { return *beta_; }
    const live::ConnectionSettingsManager& connection() const { return *connection_; }
    TelemetrySource& source() { return *source_; }
    const TelemetrySource& source() const { return *source_; }
    OverlayLink& overlay() { return *overlay_; }
    // The engine's own Le Mans Ultimate poll; none without lmuMaps. Its probe
    // is started and stopped by auto-detection.
    LmuPoller* lmuPoller() { return lmuPoller_.get(); }

    // Called after each change of the value.
    std::function<void(bool)> telemetryReceivingChanged;
    std::function<void(bool)> raceOnChanged;
    std::function<void()> activeConnectionGameChanged;
    std::function<void(bool)> autoDetectEnabledChanged;

private:
    struct NullNeighbours;
    class ClockAutoStopTimer;
    class ClockLapTimers;

    void makeAdapters(Dependencies& dependencies, const telemetry::TrackLookup& tracks);
    // The placeholder session, the connection settings and the forwarding
    // targets; false when that failed (reported).
    bool prepareStart();
    void startSource();
    void makeLmuPoller(telemetry::SharedMapSource& maps);

    model::SharedPreferences& settings_;
    std::shared_ptr<model::CrashReporter> reporter_;
    std::shared_ptr<LiveClock> clock_;
    std::unique_ptr<NullNeighbours> nulls_;
    LiveNeighbours neighbours_;
    const live::F1AdapterFacts* f1Facts_ = nullptr;
    live::PmrAdapterControl* pmr_ = nullptr;
    std::vector<std::unique_ptr<telemetry::TelemetryAdapter>> adapters_;
    std::unique_ptr<live::F1AdapterFacts> builtInF1Facts_;
    std::unique_ptr<live::PmrAdapterControl> builtInPmr_;
    std::unique_ptr<live::BetaAccess> beta_;
    std::unique_ptr<live::ConnectionSettingsManager> connection_;
    std::unique_ptr<ClockAutoStopTimer> autoStop_;
    // The lap completion's holds and its re-plans; they call back into the
    // core on the main thread only, from its event loop.
    std::unique_ptr<ClockLapTimers> lapTimers_;
    std::unique_ptr<WorkerStrategyPlanner> planner_;
    std::unique_ptr<live::LiveCore> core_;
    std::unique_ptr<live::LiveCoreLink> coreLink_;
    std::unique_ptr<OverlayLink> overlay_;
    std::unique_ptr<live::GameRulesSet> rules_;
    std::unique_ptr<live::DatagramLoop> loop_;
    std::unique_ptr<LmuPoller> lmuPoller_;
    std::unique_ptr<TelemetrySource> source_;
    std::unique_ptr<OneShotTimer> startupTimer_;
    // The source has been opened (start-up done, or a direct start).
    bool sourceStarted_ = false;
};

} // namespace halvex::app
