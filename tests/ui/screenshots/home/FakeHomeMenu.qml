import QtQuick

// What the home shell binds to of its presenter (app/ui/home_menu_presenter.h).
QtObject {
    property int selectedIndex: 0
    property var destinations: [
        { titleKey: "homeMenuDesktopHome", icon: "home", nested: false },
        { titleKey: "homeMenuDesktopSessions", icon: "inbox", nested: true },
        { titleKey: "homeMenuDesktopRecording", icon: "record", nested: false },
        { titleKey: "homeMenuDesktopDyno", icon: "dyno", nested: true },
        { titleKey: "homeMenuDesktopStrategies", icon: "strategy", nested: true },
        { titleKey: "homeMenuLeagues", icon: "communities", nested: false },
        { titleKey: "homeMenuDesktopStats", icon: "stats", nested: true },
        { titleKey: "homeMenuDesktopLeaderboards", icon: "leaderboards", nested: true },
        { titleKey: "homeMenuDesktopSettings", icon: "settings", nested: false }
    ]
    property string activeGameName: "Forza Motorsport"
    property bool recordingActive: false
    property bool telemetryReceiving: true
    property string versionLabel: "Version 2.3.0"
    property bool updaterPresent: true
    property bool updateAvailable: false
    property string updateText: "Halvex 2.4.0 is available"
    property string updateStage: "download"
    property string downloadText: ""
    property real downloadProgress: 0.456
    function select(index) { selectedIndex = index }
    function toggleRecording() { recordingActive = !recordingActive }
    function startDownload() {}
    function restartIntoUpdate() {}
}
