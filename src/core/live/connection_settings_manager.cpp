/*
 * Keeps the connection settings of the games in a map, with the active game, the auto-detect
 * switch and the last UDP game beside it, and mirrors changes to the settings store. load() fills
 * all of this and should run before the rest is used; until then the map is empty and lookups give
 * the plain defaults. Changes go to memory first, then to the store, then to the callbacks. The
 * fall-back from Le Mans Ultimate is the exception that skips the store, and the port questions
 * are answered from memory alone.
 */
#include "live/connection_settings_manager.h"

#include "model/required.h"

#include <charconv>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace halvex::live {

namespace {

using model::GameConnectionDefaults;
using model::GameConnectionSettings;
using model::GameId;

constexpr std::int64_t kDefaultForzaPort = 5300;

std::string name(GameId game) {
    return std::string(model::enumName(game));
}

std::string text(bool value) {
    return value ? "true" : "false";
}

} // namespace

ConnectionSettingsManager::ConnectionSettingsManager(Options options)
    : store_(model::required(options.settings, "ConnectionSettingsManager", "the settings store"))
    , beta_(model::required(options.beta, "ConnectionSettingsManager", "the user's beta access"))
    , reporter_(model::required(std::move(options.reporter), "ConnectionSettingsManager", "a crash reporter"))
    , log_(std::move(options.log)) {}

// Reads the single port setting kept as text. The whole text has to be a number: "5300" gives
// 5300, while an empty text, "5300x" or a number too large for the type gives the default.
std::int64_t ConnectionSettingsManager::legacyForzaPort() const {
    const std::string stored = store_.updPort();
    std::int64_t port = 0;
    const auto* end = stored.data() + stored.size();
    const auto [rest, error] = std::from_chars(stored.data(), end, port);
    // A number that no socket can bind is no port either: it would only make
    // the source fail and restart every few seconds.
    if (error != std::errc() || rest != end || !model::isValidPort(GameId::forzaMotorsport, port)) {
        return kDefaultForzaPort;
    }
    return port;
}

void ConnectionSettingsManager::load() {
    try {
        const std::int64_t legacyPort = legacyForzaPort();
        // The legacy port matters for Forza Motorsport alone, and only where its own settings are
        // absent or unreadable.
        auto defaults = [legacyPort](GameId game) {
            return game == GameId::forzaMotorsport ? GameConnectionDefaults::forza(legacyPort)
                                                   : GameConnectionDefaults::forGame(game);
        };
        for (const GameId game : model::enumValues<GameId>()) {
            const auto stored = store_.getConnectionSettingsJson(game);
            if (!stored || stored->empty()) {
                settings_.insert_or_assign(game, defaults(game));
                // save() reads from the map, so the defaults have to be inserted before it is
                // called.
                save(game);
                continue;
            }
            // Each game has its own try, so one unreadable text costs that game its stored
            // settings and the loop goes on with the next.
            try {
                settings_.insert_or_assign(
                    game, GameConnectionSettings::fromJson(nlohmann::ordered_json::parse(*stored)));
            } catch (const std::exception& e) {
                telemetry::writeLine(log_, "[ConnectionSettings] Failed to parse settings for " + name(game) +
                                               ": " + e.what());
                settings_.insert_or_assign(game, defaults(game));
            }
        }

        const auto stored = model::enumFromName<GameId>(store_.activeConnectionGameId());
        // A name that matches no game counts as Forza Motorsport; this replacement is not written
        // back, unlike the one for a game that is not allowed.
        activeGame_ = stored.value_or(GameId::forzaMotorsport);
        if (!beta_.isAllowed(activeGame_)) {
            if (activeGame_ == GameId::forzaHorizon5) {
                beta_.logFh5Gate("loadGameConnectionSettings");
            }
            activeGame_ = GameId::forzaMotorsport;
            store_.setActiveConnectionGameId(name(activeGame_));
        }
        // When Le Mans Ultimate is the stored game, lastUdpGame_ keeps its earlier value, Forza
        // Motorsport on a first load.
        if (activeGame_ != GameId::lmu) {
            lastUdpGame_ = activeGame_;
        }
        autoDetectEnabled_ = store_.autoDetectGame();
        telemetry::writeLine(log_, "[ConnectionSettings] Loaded settings for " +
                                       std::to_string(settings_.size()) +
                                       " games. Active: " + name(activeGame_));
        // The callbacks come after both values are set, so a listener that asks for the other one
        // gets the loaded value too.
        if (activeGameChanged) {
            activeGameChanged(activeGame_);
        }
        if (autoDetectChanged) {
            autoDetectChanged(autoDetectEnabled_);
        }
    } catch (...) {
        // A failure outside the parsing ends the load here; what was read up to that point stays
        // in use.
        reporter_->captureException(std::current_exception());
    }
}

GameConnectionSettings ConnectionSettingsManager::settingsFor(GameId game) const {
    const auto it = settings_.find(game);
    // Before load() has run, this gives the general defaults, without the legacy Forza port.
    return it != settings_.end() ? it->second : GameConnectionDefaults::forGame(game);
}

void ConnectionSettingsManager::save(GameId game) {
    const auto it = settings_.find(game);
    if (it == settings_.end()) {
        return;
    }
    try {
        store_.setConnectionSettingsJson(game, it->second.toJsonString());
    } catch (...) {
        // A failed write is reported and not passed on, so the settings in memory still hold for
        // this run.
        reporter_->captureException(std::current_exception());
    }
}

bool ConnectionSettingsManager::updateSettings(GameId game, const GameConnectionSettings& settings) {
    // Checked before anything is touched, so a refused port leaves the map, the store and the log
    // as they were.
    if (!model::isValidPort(game, settings.port)) {
        reporter_->captureException(std::make_exception_ptr(
            std::invalid_argument("connection settings for " + name(game) + ": port " +
                                  std::to_string(settings.port) + " is out of range")));
        return false;
    }
    settings_.insert_or_assign(game, settings);
    save(game);
    telemetry::writeLine(log_, "[ConnectionSettings] Updated settings for " + name(game) +
                                   ": port=" + std::to_string(settings.port) +
                                   ", multicast=" + text(settings.useMulticast));
    return true;
}

// The shared end of a lasting switch: memory, store, then callback. It checks no permission and
// does not touch lastUdpGame_, so setActiveGame does both before calling it.
void ConnectionSettingsManager::setActive(GameId game) {
    activeGame_ = game;
    store_.setActiveConnectionGameId(name(game));
    if (activeGameChanged) {
        activeGameChanged(game);
    }
}

bool ConnectionSettingsManager::fallBackFromLmuForThisRun() {
    if (activeGame_ != GameId::lmu) {
        return false;
    }
    // Set directly and not through setActive, which would overwrite the stored choice.
    activeGame_ = lastUdpGame_;
    if (activeGameChanged) {
        activeGameChanged(activeGame_);
    }
    return true;
}

ConnectionSettingsManager::Switch ConnectionSettingsManager::setActiveGame(GameId game) {
    // Permission is checked before the comparison with the active game, so a game the user has
    // lost access to answers notAllowed even while it is active.
    if (!beta_.isAllowed(game)) {
        if (game == GameId::lmu) {
            telemetry::writeLine(log_, "[ConnectionSettings] LMU is beta-only; ignoring switch request");
        } else if (game == GameId::forzaHorizon5) {
            beta_.logFh5Gate("setActiveConnectionGame");
        }
        return Switch::notAllowed;
    }
    if (game == activeGame_) {
        telemetry::writeLine(log_, "[ConnectionSettings] Game " + name(game) +
                                       " is already active, skipping switch");
        return Switch::alreadyActive;
    }
    telemetry::writeLine(log_, "[ConnectionSettings] Switching active game: " + name(activeGame_) + " -> " +
                                   name(game));
    // Has to run before setActive replaces activeGame_. Going from Forza Motorsport to Le Mans
    // Ultimate keeps Forza Motorsport as the game to fall back to; going on to another UDP game
    // then records that one through the second check.
    if (activeGame_ != GameId::lmu) {
        lastUdpGame_ = activeGame_;
    }
    if (game != GameId::lmu) {
        lastUdpGame_ = game;
    }
    setActive(game);
    return Switch::switched;
}

void ConnectionSettingsManager::setAutoDetect(bool enabled) {
    autoDetectEnabled_ = enabled;
    store_.setAutoDetectGame(enabled);
    telemetry::writeLine(log_, "[ConnectionSettings] Auto-detect mode: " + text(enabled));
    if (autoDetectChanged) {
        autoDetectChanged(enabled);
    }
}

// An empty result means all ports, not a missing setting. With auto-detection on, Forza Motorsport
// gives none and Le Mans Ultimate gives its own port; with it off, both give their own.
std::optional<std::int64_t> ConnectionSettingsManager::startPortForActiveGame() const {
    if (!autoDetectEnabled_ || activeGame_ == GameId::lmu) {
        return activeGamePort();
    }
    return std::nullopt;
}

std::optional<std::int64_t> ConnectionSettingsManager::restartPortForActiveGame() const {
    const auto settings = settingsFor(activeGame_);
    // The line names the active game's own port even when the result is none and every port is
    // listened on.
    telemetry::writeLine(log_, "[ConnectionSettings] Restarting telemetry for " + name(activeGame_) +
                                   " on port " + std::to_string(settings.port) +
                                   ", multicast=" + text(settings.useMulticast));
    return startPortForActiveGame();
}

} // namespace halvex::live
