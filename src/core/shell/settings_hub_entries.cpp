/*
 * Holds the settings hub's two cards as constant tables and filters them for the UI mode, keeping
 * table order. Both card functions go through shown, which drops the desktop-only rows for the
 * phone-style UI. The footer text and the connection chip are computed from their arguments alone,
 * so the caller asks again when the version, game or telemetry state changes.
 */
#include "shell/settings_hub_entries.h"

#include "shell/update_rule.h"

#include <array>

namespace halvex::shell {
namespace {

struct Row {
    SettingsHubEntryInfo info;
    // Kept outside info because it only steers the filter; callers receive info without it.
    bool desktopOnly;
};

// The size is written out, so change it with the rows: one row too many does not compile, but one
// too few leaves a zeroed last row, which would show as a second connection entry without texts.
constexpr std::array<Row, 9> kSettingsCard{{
    {{SettingsHubEntry::connection, "settingsMenuConnection", "settingsMenuConnectionSub", "router"}, false},
    {{SettingsHubEntry::preferences, "settingsMenuPreferences", "settingsMenuPreferencesSub", "tune"}, false},
    {{SettingsHubEntry::inputBinding, "settingsMenuInputBinding", "settingsMenuInputBindingSub", "gamepad"},
     true},
    {{SettingsHubEntry::overlayCustomMode, "settingsMenuOverlayCustomModeTitle",
      "settingsMenuOverlayCustomModeSubtitle", "tune_overlay"},
     true},
    {{SettingsHubEntry::overlayPreferences, "settingsMenuOverlayPreferences", "", "overlay"}, true},
    {{SettingsHubEntry::shiftLights, "shiftLightsSettingsTitle", "", "shift_lights"}, false},
    {{SettingsHubEntry::syncBetweenDevices, "settingsMenuSyncBetweenDevices", "", "devices"}, false},
    {{SettingsHubEntry::backupRestore, "settingsMenuBackupRestore", "", "backup"}, false},
    {{SettingsHubEntry::manageAccount, "settingsMenuManageAccount", "", "person"}, false},
}};

constexpr std::array<Row, 4> kContactCard{{
    {{SettingsHubEntry::changelog, "settingsMenuChangelog", "settingsMenuChangelogSubtitle", "changelog"},
     true},
    {{SettingsHubEntry::suggest, "settingsMenuSuggest", "settingsMenuSuggestSub", "lightbulb"}, false},
    {{SettingsHubEntry::reportBug, "settingsMenuReportBug", "settingsMenuReportBugSub", "bug"}, false},
    {{SettingsHubEntry::discord, "settingsMenuDiscordTitle", "settingsMenuDiscordSub", "discord"}, false},
}};

template <std::size_t N>
std::vector<SettingsHubEntryInfo> shown(const std::array<Row, N>& rows, bool mobileUi) {
    std::vector<SettingsHubEntryInfo> entries;
    for (const auto& row : rows) {
        // The desktop UI gets every row, 9 and 4; the phone-style UI loses three from the settings
        // card and one from the contact card, leaving 6 and 3.
        if (!(mobileUi && row.desktopOnly)) {
            entries.push_back(row.info);
        }
    }
    return entries;
}

} // namespace

std::vector<SettingsHubEntryInfo> settingsCardEntries(bool mobileUi) {
    return shown(kSettingsCard, mobileUi);
}

std::vector<SettingsHubEntryInfo> contactCardEntries(bool mobileUi) {
    return shown(kContactCard, mobileUi);
}

std::string settingsFooterText(std::string_view version, std::string_view buildNumber, bool betaTester) {
    return versionLabel(version, buildNumber, betaTester);
}

ConnectionChip connectionChip(model::GameId game, bool telemetryReceiving, int port) {
    // The port is ignored for this game and telemetryReceiving for the others.
    if (game == model::GameId::lmu) {
        return {true, telemetryReceiving ? "connectionSettingsConnected" : "connectionSettingsDisconnected"};
    }
    // Digits need no translation, so the flag is false and the text is shown as it stands, such as
    // "5300" for port 5300.
    return {false, std::to_string(port)};
}

} // namespace halvex::shell
