import QtQuick

// What the home shell binds to of its presenter (app/home/home_menu_presenter.h).
QtObject {
    property int selectedIndex: 0
    property var destinations: [
        { route: "home", titleKey: "homeMenuDesktopHome", icon: "home", nested: false,
          page: "qrc:/halvex/qml/Halvex/Home/HomePage.qml" },
        { route: "sessions", titleKey: "homeMenuDesktopSessions", icon: "inbox", nested: true, page: "" },
        { route: "recording", titleKey: "homeMenuDesktopRecording", icon: "record", nested: false,
          page: "qrc:/halvex/qml/Halvex/Dashboard/RecordingScreen.qml" },
        { route: "dyno", titleKey: "homeMenuDesktopDyno", icon: "dyno", nested: true, page: "" },
        { route: "strategies", titleKey: "homeMenuDesktopStrategies", icon: "strategy", nested: true, page: "" },
        { route: "communities", titleKey: "homeMenuLeagues", icon: "communities", nested: false, page: "" },
        { route: "stats", titleKey: "homeMenuDesktopStats", icon: "stats", nested: true, page: "" },
        { route: "leaderboards", titleKey: "homeMenuDesktopLeaderboards", icon: "leaderboards", nested: true,
          page: "" },
        { route: "settings", titleKey: "homeMenuDesktopSettings", icon: "settings", nested: false,
          page: "qrc:/halvex/qml/Halvex/Home/SettingsPage.qml" }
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
    property string updateFailure: ""
    function select(index) { selectedIndex = index }
    function navigate(route) {
        for (let i = 0; i < destinations.length; ++i) {
            if (destinations[i].route === route) {
                selectedIndex = i
                return true
            }
        }
        return false
    }
    function openScreen(route) { return navigate(route) }
    function toggleRecording() { recordingActive = !recordingActive }
    function startDownload() {}
    function restartApp() {}
}
