/*
 * Carries one game's connection settings from the stored form to editable text and back. editsOf
 * fills the fields, hasConnectionChanges compares them with what is stored,
 * connectionSettingsToSave checks them and builds the new settings, and saveNeedsRestart compares
 * those with the old ones. The functions keep no state, so the caller holds both the edits and the
 * stored settings between the steps.
 */
#include "shell/connection_screen_rules.h"

#include "model/udp_target.h"

#include <array>
#include <charconv>

namespace halvex::shell {

namespace {

// Looked up by the numeric value of GameId, so the names must stand in the order of the
// enumerators; a value past the end makes at() throw.
constexpr std::array<std::string_view, 5> kNames{"Forza Motorsport", "Forza Horizon 5", "F1 25",
                                                 "Project Motor Racing", "Le Mans Ultimate"};

// Indexed by GameId like the names. The lookup goes by position and does not compare the `game`
// field, so a row out of order would give another game's port and guide.
const std::array<ConnectionScreenGame, 5> kGames{{
    {model::GameId::forzaMotorsport, 5300, "connectionSettingsHelpTextFM", "/guides/connecting-halvex"},
    {model::GameId::forzaHorizon5, 5300, "connectionSettingsHelpTextFM", "/guides/connecting-halvex"},
    {model::GameId::f125, 20777, "connectionSettingsHelpTextF1", "/guides/connecting-halvex-to-f1-25"},
    {model::GameId::projectMotorRacing, 7576, "connectionSettingsHelpTextPMR",
     "/guides/connecting-halvex-to-project-motor-racing"},
    {model::GameId::lmu, std::nullopt, "connectionSettingsHelpTextLMU", "/guides/connecting-halvex"},
}};

// Both editsOf and hasConnectionChanges go through this, so a game with no stored group shows the
// default one without that counting as a change.
std::string storedAddressText(const model::GameConnectionSettings& stored) {
    return stored.multicastAddress.value_or(std::string(kDefaultMulticastAddress));
}

} // namespace

std::string_view gameDisplayName(model::GameId game) {
    return kNames.at(static_cast<std::size_t>(game));
}

const ConnectionScreenGame& connectionScreenGame(model::GameId game) {
    return kGames.at(static_cast<std::size_t>(game));
}

bool isIpv4MulticastAddress(std::string_view text) {
    const auto canonical = model::UdpTarget::canonicalAddress(text);
    if (!canonical) {
        return false;
    }
    const int first = std::stoi(canonical->substr(0, canonical->find('.')));
    return first >= 224 && first <= 239;
}

std::optional<std::int64_t> portOfText(std::string_view text) {
    // from_chars accepts a leading minus, so this test is what turns "-5" away.
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // "5300x" stops before the end and a number too large for 64 bits sets the error; both give no
    // port. Leading zeros are accepted, so "05300" is 5300.
    if (error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

ConnectionEdits editsOf(const model::GameConnectionSettings& stored, bool autoDetect) {
    return {.game = stored.gameId,
            .portText = std::to_string(stored.port),
            .multicastAddress = storedAddressText(stored),
            .useMulticast = stored.useMulticast,
            .autoDetect = autoDetect};
}

bool hasConnectionChanges(const ConnectionEdits& edits, const model::GameConnectionSettings& stored,
                          model::GameId activeGame, bool autoDetectEnabled) {
    const auto port = portOfText(edits.portText);
    // The group is compared as typed, not in its canonical form, so another spelling of the same
    // address counts as a change.
    return (port && *port != stored.port) || edits.multicastAddress != storedAddressText(stored) ||
           edits.useMulticast != stored.useMulticast || edits.autoDetect != autoDetectEnabled ||
           edits.game != activeGame;
}

ConnectionSave connectionSettingsToSave(const ConnectionEdits& edits) {
    const auto port = portOfText(edits.portText);
    // Checked first, so when both the port and the group are wrong the port error is the one
    // reported.
    if (!port || !model::isValidPort(edits.game, *port)) {
        return {.error = ConnectionSaveError::port};
    }
    // With the switch off the group stays unset, so a typed address is not kept and editsOf shows
    // the default group for these settings.
    model::GameConnectionSettings settings{.gameId = edits.game,
                                           .port = *port,
                                           .multicastAddress = std::nullopt,
                                           .useMulticast = edits.useMulticast,
                                           .enabled = true,
                                           .refreshRateMs = std::nullopt};
    if (edits.useMulticast) {
        if (!isIpv4MulticastAddress(edits.multicastAddress)) {
            return {.error = ConnectionSaveError::multicastAddress};
        }
        settings.multicastAddress = model::UdpTarget::canonicalAddress(edits.multicastAddress);
    }
    return {.error = ConnectionSaveError::none, .settings = settings};
}

// `stored` must be the settings from before the save; if it were read again afterwards, the two
// would compare equal and no restart would be asked for.
bool saveNeedsRestart(const ConnectionEdits& edits, const model::GameConnectionSettings& stored,
                      const model::GameConnectionSettings& saved, model::GameId activeGame) {
    return edits.game == activeGame && !edits.autoDetect && saved != stored;
}

} // namespace halvex::shell
