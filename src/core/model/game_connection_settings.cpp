/*
 * Holds the connection record of each game, checks it and turns it to and from JSON text. Reading
 * fills a default record member by member and throws at the first bad one, so a caller gets a full
 * record or none. The game is read before the port because the allowed port range depends on it.
 * The factory functions supply each game's starting values, and forGame picks among them.
 */
#include "model/game_connection_settings.h"

#include "model/hash_combine.h"

namespace halvex::model {

namespace {

using Json = nlohmann::ordered_json;

// Does not return, so the code after each check can use the pointer or optional it has just
// tested.
[[noreturn]] void fail(const std::string& why) {
    throw ConnectionSettingsError("connection settings: " + why);
}

// The member, or nullptr when it is missing or null.
const Json* member(const Json& json, const char* name) {
    // The returned pointer refers into `json` and is valid only while that object lives unchanged.
    const auto it = json.find(name);
    return it == json.end() || it->is_null() ? nullptr : &*it;
}

} // namespace

bool isValidPort(GameId game, std::int64_t port) {
    constexpr std::int64_t kHighestPort = 65535;
    // Port 0 passes for lmu and fails for the other games; 65535 passes for all, 65536 and -1 for
    // none.
    const std::int64_t lowest = game == GameId::lmu ? 0 : 1;
    return port >= lowest && port <= kHighestPort;
}

Json GameConnectionSettings::toJson() const {
    Json json = Json::object();
    json["gameId"] = std::string(enumName(gameId));
    json["port"] = port;
    // An unset address is written as an explicit null, so the member is present in the output
    // either way.
    json["multicastAddress"] = multicastAddress ? Json(*multicastAddress) : Json(nullptr);
    json["useMulticast"] = useMulticast;
    json["enabled"] = enabled;
    json["refreshRateMs"] = refreshRateMs ? Json(*refreshRateMs) : Json(nullptr);
    return json;
}

std::string GameConnectionSettings::toJsonString() const {
    return toJson().dump();
}

GameConnectionSettings GameConnectionSettings::fromJson(const Json& json) {
    if (!json.is_object()) {
        fail("not a JSON object");
    }
    GameConnectionSettings settings;

    const Json* game = member(json, "gameId");
    if (game == nullptr || !game->is_string()) {
        fail("\"gameId\" is not a text");
    }
    const auto gameId = enumFromName<GameId>(game->get<std::string>());
    if (!gameId) {
        fail("\"gameId\" \"" + game->get<std::string>() + "\" names no game");
    }
    settings.gameId = *gameId;

    const Json* port = member(json, "port");
    if (port == nullptr || !port->is_number_integer()) {
        fail("\"port\" is not an integer");
    }
    // Checked before the conversion to a signed number: 18446744073709551615 would become -1, and
    // the message would then show a number that is not in the text.
    if (port->is_number_unsigned() && port->get<std::uint64_t>() > 65535U) {
        fail("\"port\" " + port->dump() + " is out of range");
    }
    settings.port = port->get<std::int64_t>();
    // Needs settings.gameId to be set already. This catches negative ports, and 0 for a game other
    // than lmu.
    if (!isValidPort(settings.gameId, settings.port)) {
        fail("\"port\" " + std::to_string(settings.port) + " is out of range");
    }

    // From here on a missing or null member leaves the default that `settings` started with, so
    // `enabled` stays true and the address stays unset.
    if (const Json* address = member(json, "multicastAddress")) {
        if (!address->is_string()) {
            fail("\"multicastAddress\" is not a text");
        }
        settings.multicastAddress = address->get<std::string>();
    }
    if (const Json* multicast = member(json, "useMulticast")) {
        if (!multicast->is_boolean()) {
            fail("\"useMulticast\" is not a boolean");
        }
        settings.useMulticast = multicast->get<bool>();
    }
    if (const Json* enabled = member(json, "enabled")) {
        if (!enabled->is_boolean()) {
            fail("\"enabled\" is not a boolean");
        }
        settings.enabled = enabled->get<bool>();
    }
    if (const Json* refresh = member(json, "refreshRateMs")) {
        // Values above the signed 64-bit maximum are refused here, since the conversion below
        // would turn them negative. A number written as 16.0 is a float to the JSON library and
        // fails too.
        if (!refresh->is_number_integer() ||
            (refresh->is_number_unsigned() &&
             refresh->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))) {
            fail("\"refreshRateMs\" is not an integer");
        }
        settings.refreshRateMs = refresh->get<std::int64_t>();
    }
    return settings;
}

GameConnectionSettings GameConnectionSettings::copyWith(std::int64_t newPort) const {
    GameConnectionSettings copy = *this;
    copy.port = newPort;
    return copy;
}

std::string GameConnectionSettings::toString() const {
    auto orNull = [](const auto& value) -> std::string {
        if (!value) {
            return "null";
        }
        // The branch is chosen at compile time because std::to_string has no form that takes a
        // string; an ordinary `if` would not compile for the address.
        if constexpr (std::is_same_v<std::decay_t<decltype(*value)>, std::string>) {
            return *value;
        } else {
            return std::to_string(*value);
        }
    };
    auto flag = [](bool value) -> std::string { return value ? "true" : "false"; };
    return "GameConnectionSettings(gameId: GameId." + std::string(enumName(gameId)) +
           ", port: " + std::to_string(port) + ", multicastAddress: " + orNull(multicastAddress) +
           ", useMulticast: " + flag(useMulticast) + ", enabled: " + flag(enabled) +
           ", refreshRateMs: " + orNull(refreshRateMs) + ")";
}

std::size_t GameConnectionSettings::hash() const {
    // Folds the same six fields that equality compares, so equal records have equal hashes, as
    // std::hash requires.
    return hashValues(gameId, port, multicastAddress, useMulticast, enabled, refreshRateMs);
}

GameConnectionSettings GameConnectionDefaults::forGame(GameId game) {
    switch (game) {
    case GameId::forzaMotorsport:
        return forza();
    case GameId::forzaHorizon5:
        return forzaHorizon5();
    case GameId::f125:
        return f125();
    case GameId::projectMotorRacing:
        return pmr();
    case GameId::lmu:
        return lmu();
    }
    // Reached only when `game` holds a value outside the enum. A new game needs its own case
    // above, or it would get Forza Motorsport's settings.
    return forza();
}

GameConnectionSettings GameConnectionDefaults::forza(std::optional<std::int64_t> port) {
    // The values follow the declaration order of the struct's fields. useMulticast and enabled are
    // both bool, so swapping those two fields would still compile and silently change every
    // default. A given port is used unchecked.
    return {GameId::forzaMotorsport, port.value_or(5300), std::nullopt, false, true, std::nullopt};
}

GameConnectionSettings GameConnectionDefaults::forzaHorizon5() {
    return {GameId::forzaHorizon5, 5300, std::nullopt, false, true, std::nullopt};
}

GameConnectionSettings GameConnectionDefaults::f125() {
    return {GameId::f125, 20777, std::nullopt, false, true, std::nullopt};
}

GameConnectionSettings GameConnectionDefaults::pmr() {
    // The only default that turns multicast on, and so the only one with a group address.
    return {GameId::projectMotorRacing, 7576, std::string("224.0.0.150"), true, true, std::nullopt};
}

GameConnectionSettings GameConnectionDefaults::lmu() {
    return {GameId::lmu, 0, std::nullopt, false, true, std::nullopt};
}

} // namespace halvex::model
