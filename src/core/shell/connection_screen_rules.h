#pragma once

// The connection settings screen's rules: what it shows of each game, when
// the user's edits differ from the stored settings, and what Save & Apply
// stores and whether the engine must then listen anew.
//
// The screen edits a copy of one game's settings: the port field's text, the
// multicast group's text and switch, and the auto-detect switch. Nothing is
// stored before Save & Apply.

#include "model/enums.h"
#include "model/game_connection_settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halvex::shell {

// The game's name as every screen shows it; names are not translated.
std::string_view gameDisplayName(model::GameId game);

// What the connection screen shows of a game.
struct ConnectionScreenGame {
    model::GameId game;
    // The port the game sends to unless told otherwise; none for Le Mans
    // Ultimate, which is read from shared memory and has no settings card.
    std::optional<int> defaultPort;
    std::string_view helpTextKey;
    // The guide page's path on the product's web site.
    std::string_view guidePath;
};
const ConnectionScreenGame& connectionScreenGame(model::GameId game);

// The group the address field shows when a game stores none.
inline constexpr std::string_view kDefaultMulticastAddress = "224.0.0.150";

// An IPv4 multicast group: four decimal groups, the first 224..239.
bool isIpv4MulticastAddress(std::string_view text);

// The whole number a port field holds; none for an empty text or one that is
// not a decimal whole number.
std::optional<std::int64_t> portOfText(std::string_view text);

struct ConnectionEdits {
    model::GameId game = model::GameId::forzaMotorsport;
    std::string portText{};
    std::string multicastAddress{};
    bool useMulticast = false;
    bool autoDetect = false;
};

// The fields as a game's stored settings fill them: the port in decimal, the
// stored group or the default one, the stored switch; auto-detection as given.
ConnectionEdits editsOf(const model::GameConnectionSettings& stored, bool autoDetect);

// Whether Save & Apply has anything to do: a port that reads as a number and
// differs from the stored one (a text that is no number counts as unchanged),
// another group or multicast switch, another auto-detect switch, or a game
// other than the active one.
bool hasConnectionChanges(const ConnectionEdits& edits, const model::GameConnectionSettings& stored,
                          model::GameId activeGame, bool autoDetectEnabled);

enum class ConnectionSaveError {
    none,
    port,             // not 1..65535 (Le Mans Ultimate's 0 aside)
    multicastAddress, // the switch is on and the text is no multicast group
};

// The settings Save & Apply stores for the edited game, or why it may not:
// the port read from its text, the group (in its canonical form) only while
// the switch is on, enabled, no refresh interval.
struct ConnectionSave {
    ConnectionSaveError error = ConnectionSaveError::none;
    model::GameConnectionSettings settings{};
};
ConnectionSave connectionSettingsToSave(const ConnectionEdits& edits);

// Whether the source must be restarted after a save: storing the settings
// restarts nothing, turning auto-detection on and switching to another game
// do, so only new settings for the game already listened to, with
// auto-detection off, need it.
bool saveNeedsRestart(const ConnectionEdits& edits, const model::GameConnectionSettings& stored,
                      const model::GameConnectionSettings& saved, model::GameId activeGame);

} // namespace halvex::shell
