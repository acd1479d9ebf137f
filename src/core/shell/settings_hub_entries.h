#pragma once

// The settings hub's two cards and which entries each UI mode shows, and the
// Connection entry's status chip.

#include "model/enums.h"

#include <string>
#include <string_view>
#include <vector>

namespace halvex::shell {

enum class SettingsHubEntry {
    connection,
    preferences,
    inputBinding,
    overlayCustomMode,
    overlayPreferences,
    shiftLights, // the shift-lights settings; the overlay preferences embed the same body
    syncBetweenDevices,
    backupRestore,
    manageAccount,
    changelog,
    suggest,
    reportBug,
    discord,
};

struct SettingsHubEntryInfo {
    SettingsHubEntry entry;
    std::string_view titleKey;
    std::string_view subtitleKey; // "" for none
    std::string_view icon;        // the icon's file name in the home module
};

// The settings card's and the contact card's entries, in order, for the
// desktop UI or the phone-style UI.
std::vector<SettingsHubEntryInfo> settingsCardEntries(bool mobileUi);
std::vector<SettingsHubEntryInfo> contactCardEntries(bool mobileUi);

// The version footer's text (phone-style UI only), as the rail's label.
std::string settingsFooterText(std::string_view version, std::string_view buildNumber, bool betaTester);

// The chip of the Connection entry: for Le Mans Ultimate the key of
// "Connected" or "Disconnected"; for every other game the port in decimals.
struct ConnectionChip {
    bool translated; // text is a translation key
    std::string text;
};
ConnectionChip connectionChip(model::GameId game, bool telemetryReceiving, int port);

} // namespace halvex::shell
