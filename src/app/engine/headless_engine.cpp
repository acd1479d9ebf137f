/*
 * Sets up the live engine, its settings and, unless the caller brings one, a lap recorder over one
 * data folder. The constructor hands the same settings object to the recorder and the controller,
 * so both see what start() writes there. start() stores the port and the active game first and
 * starts the engine last.
 */
#include "app/engine/headless_engine.h"

#include "model/game_connection_settings.h"
#include "store/database.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace halvex::app {

// Called from the initialiser list, so an empty folder throws before any settings, recorder or
// controller exist.
model::SharedPreferences::Options HeadlessEngine::settingsOptions(const Options& options) {
    if (options.dataFolder.empty()) {
        throw std::invalid_argument("HeadlessEngine needs a data folder");
    }
    return {.dataFolder = options.dataFolder,
            .box = nullptr,
            .crashReporter = options.reporter,
            .deviceLocales = [] { return std::vector<std::string>{}; }};
}

HeadlessEngine::HeadlessEngine(Options options)
    : game_(options.game)
    , port_(options.port)
    , settings_(settingsOptions(options)) {
    LiveEngine::Dependencies live;
    live.settings = &settings_;
    live.reporter = options.reporter;
    // The clock moves into `live` here, so the recorder below has to copy it from live.clock.
    live.clock = std::move(options.clock);
    live.overlayEndpoint = options.overlayEndpoint;
    live.extraAdapters = std::move(options.extraAdapters);
    live.neighbours = options.neighbours;
    live.multicastInterface = std::move(options.multicastInterface);
    // With a recorder from the caller, recording_ stays null and the controller gets no recording
    // face.
    if (live.neighbours.recorder == nullptr) {
        // The controllers' own recorder, storing into the data folder's database.
        recording_ = std::make_unique<RecordingFace>(RecordingFace::Dependencies{
            .settings = &settings_,
            .reporter = options.reporter,
            .clock = live.clock,
            .dataFolder = options.dataFolder,
            .databaseFile =
                options.databaseFile
                    ? options.databaseFile
                    : [file =
                           options.dataFolder /
                           std::string(store::Database::
                                           kFileName)] { return std::optional<std::filesystem::path>(file); },
            .userId = [this] { return controller_ ? controller_->user().userId : std::string(); },
            .wallClock = {},
            .busyTimeout = options.busyTimeout,
            .firstRetryPause = options.firstRetryPause});
        // A borrowed pointer: recording_ is declared before controller_, so it is destroyed after
        // it.
        live.neighbours.recorder = &recording_->recorder();
    }
    controller_ = std::make_unique<DataController>(DataController::Dependencies{
        .live = std::move(live), .store = nullptr, .recording = recording_.get()});
    // The recorder must exist before the controller, and the engine is reached only through the
    // controller, so the two are joined here.
    if (recording_) {
        recording_->attach(controller_->engine());
    }
    controller_->setCurrentUser(options.user);
}

void HeadlessEngine::start() {
    if (!model::isValidPort(game_, port_)) {
        throw std::invalid_argument("HeadlessEngine: no socket can listen on port " + std::to_string(port_));
    }
    const auto settings = model::GameConnectionDefaults::forGame(game_).copyWith(port_);
    settings_.setConnectionSettingsJson(game_, settings.toJsonString());
    settings_.setActiveConnectionGameId(std::string(model::enumName(game_)));
    settings_.setAutoDetectGame(false);
    controller_->engine().start();
}

} // namespace halvex::app
