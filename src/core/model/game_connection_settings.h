#pragma once

// How the live engine listens for one game's telemetry. Each game's record is
// stored as the JSON text of `toJsonString` under the setting
// "connection." + the game's name (SharedPreferences::connectionSettingsJson).

#include "model/enums.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace halvex::model {

// A stored record that cannot be read back.
class ConnectionSettingsError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// True for a port a socket can bind: 1 to 65535, and also 0 for lmu, which is
// read from shared memory and has no port.
bool isValidPort(GameId game, std::int64_t port);

struct GameConnectionSettings {
    GameId gameId = GameId::forzaMotorsport;
    std::int64_t port = 0;                       // UDP port; 0 for lmu
    std::optional<std::string> multicastAddress; // IPv4 group, used when useMulticast
    bool useMulticast = false;
    bool enabled = true;                       // stored and compared; nothing else reads it
    std::optional<std::int64_t> refreshRateMs; // no default or screen sets it

    // Members in this order: "gameId", "port", "multicastAddress",
    // "useMulticast", "enabled", "refreshRateMs"; absent values are null.
    nlohmann::ordered_json toJson() const;
    // toJson as compact text (no white space).
    std::string toJsonString() const;

    // The record of a decoded JSON object. "gameId" must be a GameId name and
    // "port" an integer (20777.0 is not) that isValidPort accepts; a missing
    // or null "useMulticast" reads false, "enabled" true, "multicastAddress"
    // and "refreshRateMs" null; a member of another JSON type fails. Throws
    // ConnectionSettingsError and never gives a partial record.
    static GameConnectionSettings fromJson(const nlohmann::ordered_json& json);

    // This record with another port; the port is not checked here.
    GameConnectionSettings copyWith(std::int64_t newPort) const;

    // "GameConnectionSettings(gameId: GameId.f125, port: 20777, multicastAddress:
    // null, useMulticast: false, enabled: true, refreshRateMs: null)", for logs.
    std::string toString() const;

    std::size_t hash() const;
    bool operator==(const GameConnectionSettings&) const = default;
};

// The factory defaults of each game.
struct GameConnectionDefaults {
    static GameConnectionSettings forGame(GameId game);
    // Forza Motorsport; its port comes from the text setting "updPort" when
    // one is stored.
    static GameConnectionSettings forza(std::optional<std::int64_t> port = std::nullopt);
    static GameConnectionSettings forzaHorizon5();
    static GameConnectionSettings f125();
    static GameConnectionSettings pmr();
    static GameConnectionSettings lmu();
};

} // namespace halvex::model

template <>
struct std::hash<halvex::model::GameConnectionSettings> {
    std::size_t operator()(const halvex::model::GameConnectionSettings& settings) const {
        return settings.hash();
    }
};
