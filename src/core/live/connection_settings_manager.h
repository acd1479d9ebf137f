#pragma once

// The engine's side of the per-game connection settings: which game's source
// is opened, on which port and multicast group, and whether the game is
// detected from the datagrams. Loaded once per start-up from the settings
// store and written through to it at every change; both the active game and
// the auto-detect switch persist across runs.
//
// Switching a game or turning auto-detection on needs a restart of the
// source, which the caller performs: this class only decides and records.

#include "live/beta_access.h"
#include "model/crash_reporter.h"
#include "model/enums.h"
#include "model/game_connection_settings.h"
#include "model/shared_preferences.h"
#include "telemetry/debug_log.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace halvex::live {

class ConnectionSettingsManager {
public:
    struct Options {
        model::SharedPreferences* settings = nullptr;   // required
        BetaAccess* beta = nullptr;                     // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        telemetry::DebugLog log = telemetry::standardErrorLog();
    };

    explicit ConnectionSettingsManager(Options options);

    // Reads every game's settings (storing the defaults of a game that has
    // none), the active game and the auto-detect switch. A stored text that
    // cannot be read gives the defaults in memory and stays in the store until
    // the game's settings are next saved. An active game the user may not use
    // falls back to Forza Motorsport, and that is stored.
    void load();

    // The game's settings in use, else its defaults.
    model::GameConnectionSettings settingsFor(model::GameId game) const;
    std::int64_t activeGamePort() const { return settingsFor(activeGame_).port; }

    // Stores and saves a game's settings; the running source is not
    // restarted. Settings whose port no socket can bind are refused: false,
    // reported, nothing changed.
    bool updateSettings(model::GameId game, const model::GameConnectionSettings& settings);

    enum class Switch { switched, alreadyActive, notAllowed };
    // Makes the game the active one when the user may use it. On `switched`
    // the caller resets the live session and restarts the source with
    // restartPortForActiveGame.
    Switch setActiveGame(model::GameId game);

    // ---- Le Mans Ultimate's fall-back to UDP ----
    // While Le Mans Ultimate is active: the last UDP game becomes the active
    // one for this run; the stored choice stays Le Mans Ultimate, so the next
    // start polls the game again. False when another game is active.
    bool fallBackFromLmuForThisRun();

    // Stores the switch; on true the caller restarts the source on all ports.
    void setAutoDetect(bool enabled);

    // The port to restart the source with after a switch, and the line that
    // says so: the active game's port when auto-detection is off or the game
    // is Le Mans Ultimate; none (listen on every game's port) otherwise.
    std::optional<std::int64_t> restartPortForActiveGame() const;
    // The same choice for the first start, without the line.
    std::optional<std::int64_t> startPortForActiveGame() const;

    model::GameId activeGame() const { return activeGame_; }
    bool autoDetectEnabled() const { return autoDetectEnabled_; }
    // The most recent active game other than Le Mans Ultimate, which falls
    // back to it when it listens on UDP.
    model::GameId lastUdpGame() const { return lastUdpGame_; }
    std::size_t loadedGames() const { return settings_.size(); }

    // Called after each change of the value.
    std::function<void(model::GameId)> activeGameChanged;
    std::function<void(bool)> autoDetectChanged;

private:
    std::int64_t legacyForzaPort() const;
    void save(model::GameId game);
    void setActive(model::GameId game);

    model::SharedPreferences& store_;
    BetaAccess& beta_;
    std::shared_ptr<model::CrashReporter> reporter_;
    telemetry::DebugLog log_;
    std::map<model::GameId, model::GameConnectionSettings> settings_;
    model::GameId activeGame_ = model::GameId::forzaMotorsport;
    bool autoDetectEnabled_ = true;
    model::GameId lastUdpGame_ = model::GameId::forzaMotorsport;
};

} // namespace halvex::live
