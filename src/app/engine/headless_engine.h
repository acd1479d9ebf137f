#pragma once

// The live engine without a window, for a test, a benchmark or a tool: the
// application's controllers over a data folder of their own, listening for
// one game on one port and sending the overlay datagrams to the endpoint the
// caller chooses.
//
//     HeadlessEngine engine({.dataFolder = folder,
//                            .game = model::GameId::forzaMotorsport,
//                            .port = 5300,
//                            .overlayEndpoint = {QHostAddress(QHostAddress::LocalHost), 56000},
//                            .reporter = reporter,
//                            .clock = systemLiveClock()});
//     engine.start(); // the game socket is bound; run the Qt event loop
//
// Main thread only, inside a Qt application.

#include "app/controllers/data_controller.h"
#include "app/controllers/recording_face.h"
#include "app/live/live_clock.h"
#include "app/live/overlay_link.h"
#include "model/crash_reporter.h"
#include "model/enums.h"
#include "model/shared_preferences.h"
#include "model/value_types.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QNetworkInterface>

namespace halvex::app {

class HeadlessEngine {
public:
    struct Options {
        std::filesystem::path dataFolder{}; // required: the settings box lives here
        model::GameId game = model::GameId::forzaMotorsport;
        std::int64_t port = 0; // the game socket's port
        OverlayEndpoint overlayEndpoint = standardOverlayEndpoint();
        std::shared_ptr<model::CrashReporter> reporter{}; // required
        std::shared_ptr<LiveClock> clock{};               // required
        // The signed-in user; the beta flags open Forza Horizon 5 and Le Mans Ultimate.
        model::HXUser user{};
        // Stand-ins or extra adapters and neighbours, as for the controller.
        std::vector<std::unique_ptr<telemetry::TelemetryAdapter>> extraAdapters{};
        LiveNeighbours neighbours{};
        std::optional<QNetworkInterface> multicastInterface{};
        // The database the recorder's laps go to; empty: the data folder's
        // halvex.sqlite. A function that gives none: no database is open.
        std::function<std::optional<std::filesystem::path>()> databaseFile{};
        // The lap writer's busy wait and first retry pause (tests shorten them).
        std::chrono::milliseconds busyTimeout{5000};
        std::chrono::milliseconds firstRetryPause{500};
    };

    explicit HeadlessEngine(Options options);

    // Stores the game's port (the game's other settings stay its defaults),
    // makes it the active game with auto-detection off, and starts the engine:
    // the game socket is bound when this returns.
    void start();

    DataController& controller() { return *controller_; }
    // The recorder's face over the data folder's database; null when the
    // neighbours brought a recorder of their own.
    RecordingFace* recording() { return recording_.get(); }
    LiveEngine& engine() { return controller_->engine(); }
    model::SharedPreferences& settings() { return settings_; }

private:
    static model::SharedPreferences::Options settingsOptions(const Options& options);

    model::GameId game_;
    std::int64_t port_;
    model::SharedPreferences settings_;
    // Goes after the controller, whose close path it is.
    std::unique_ptr<RecordingFace> recording_;
    std::unique_ptr<DataController> controller_;
};

} // namespace halvex::app
