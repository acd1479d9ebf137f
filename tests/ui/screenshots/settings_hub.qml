import QtQuick
import Halvex.Window
import Halvex.Home
import "home"

// The settings hub as the shell's last destination (desktop UI: eight
// settings entries, four contact entries, F1 25 on port 20777), and the
// phone-style hub with its footer, Le Mans Ultimate connected.
Row {
    width: 2100
    height: 900

    // The home composition's stand-in: the hub's presenter.
    QtObject {
        id: hubHome
        property var settings: FakeSettings {}
    }

    component FakeSettings: QtObject {
        property bool mobile: false
        property var settingsEntries: mobile ? [
            { entry: 0, titleKey: "settingsMenuConnection", subtitleKey: "settingsMenuConnectionSub", icon: "router" },
            { entry: 1, titleKey: "settingsMenuPreferences", subtitleKey: "settingsMenuPreferencesSub", icon: "tune" },
            { entry: 5, titleKey: "settingsMenuSyncBetweenDevices", subtitleKey: "", icon: "devices" },
            { entry: 6, titleKey: "settingsMenuBackupRestore", subtitleKey: "", icon: "backup" },
            { entry: 7, titleKey: "settingsMenuManageAccount", subtitleKey: "", icon: "person" }
        ] : [
            { entry: 0, titleKey: "settingsMenuConnection", subtitleKey: "settingsMenuConnectionSub", icon: "router" },
            { entry: 1, titleKey: "settingsMenuPreferences", subtitleKey: "settingsMenuPreferencesSub", icon: "tune" },
            { entry: 2, titleKey: "settingsMenuInputBinding", subtitleKey: "settingsMenuInputBindingSub", icon: "gamepad" },
            { entry: 3, titleKey: "settingsMenuOverlayCustomModeTitle", subtitleKey: "settingsMenuOverlayCustomModeSubtitle", icon: "tune_overlay" },
            { entry: 4, titleKey: "settingsMenuOverlayPreferences", subtitleKey: "", icon: "overlay" },
            { entry: 5, titleKey: "settingsMenuSyncBetweenDevices", subtitleKey: "", icon: "devices" },
            { entry: 6, titleKey: "settingsMenuBackupRestore", subtitleKey: "", icon: "backup" },
            { entry: 7, titleKey: "settingsMenuManageAccount", subtitleKey: "", icon: "person" }
        ]
        property var contactEntries: (mobile ? [] : [
            { entry: 8, titleKey: "settingsMenuChangelog", subtitleKey: "settingsMenuChangelogSubtitle", icon: "changelog" }
        ]).concat([
            { entry: 9, titleKey: "settingsMenuSuggest", subtitleKey: "settingsMenuSuggestSub", icon: "lightbulb" },
            { entry: 10, titleKey: "settingsMenuReportBug", subtitleKey: "settingsMenuReportBugSub", icon: "bug" },
            { entry: 11, titleKey: "settingsMenuDiscordTitle", subtitleKey: "settingsMenuDiscordSub", icon: "discord" }
        ])
        property bool showFooter: mobile
        property string footerText: "Version 2.3.0 (build 412)"
        property bool telemetryReceiving: mobile
        property string chipText: mobile ? "connectionSettingsConnected" : "20777"
        property bool chipTranslated: mobile
        function activate(entry) {}
    }

    Item {
        width: 1380
        height: 900
        HomeMenu {
            anchors.fill: parent
            animate: false
            topInset: bar.height
            presenter: FakeHomeMenu { selectedIndex: 8 }
            screens: FakeScreens {
                objects: ({ home: hubHome })
            }
        }
        HXTitleBar { id: bar; anchors.left: parent.left; anchors.right: parent.right }
    }
    Rectangle {
        width: 720
        height: 900
        color: "#1E1E1E"
        SettingsMenu {
            anchors.fill: parent
            presenter: FakeSettings { mobile: true }
        }
    }
}
