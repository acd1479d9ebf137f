import QtQuick

// What the connection settings page binds to of its presenter
// (app/settings/connection_settings_presenter.h), at fixed values.
QtObject {
    property string active: "f125"
    property string selected: active
    property var games: [
        { game: "forzaMotorsport", name: "Forza Motorsport", selected: selected === "forzaMotorsport",
          active: active === "forzaMotorsport" },
        { game: "forzaHorizon5", name: "Forza Horizon 5", selected: selected === "forzaHorizon5",
          active: active === "forzaHorizon5" },
        { game: "f125", name: "F1 25", selected: selected === "f125", active: active === "f125" },
        { game: "projectMotorRacing", name: "Project Motor Racing", selected: selected === "projectMotorRacing",
          active: active === "projectMotorRacing" },
        { game: "lmu", name: "Le Mans Ultimate", selected: selected === "lmu", active: active === "lmu" }
    ]
    property string selectedGameName: "F1 25"
    property bool lmuSelected: selected === "lmu"
    property bool multicastOffered: selected === "projectMotorRacing"
    property string portText: "20777"
    property string portError: ""
    property bool useMulticast: false
    property string multicastAddress: "224.0.0.150"
    property string multicastError: ""
    property string defaultPortText: "20777"
    property string helpTextKey: "connectionSettingsHelpTextF1"
    property bool autoDetect: false
    property bool udpForwarding: true
    property int udpTargetCount: 2
    property var ipAddresses: ["192.168.1.20", "10.8.0.3"]
    property bool telemetryReceiving: true
    property bool hasChanges: false
    property bool pluginWarningVisible: false
    property bool pluginInstallRunning: false
    property var portValidator: null
    property var addressValidator: null
    signal stateChanged()
    signal closeRequested()
    function selectGame(game) {}
    function save() {}
    function openGuide() {}
    function fixPluginAutomatically() {}
    function fixPluginManually() {}
}
