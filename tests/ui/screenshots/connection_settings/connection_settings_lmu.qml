import QtQuick
import Halvex.Settings
import "../settings"

// Le Mans Ultimate active: no settings card and no auto-detect row; its
// plug-in found missing, with the two fixes (the first while an install
// runs, beside).
Row {
    width: 1000
    height: 1000
    spacing: 40

    ConnectionSettingsPage {
        width: 480
        height: parent.height
        animate: false
        presenter: FakeConnectionSettings {
            active: "lmu"
            selectedGameName: "Le Mans Ultimate"
            portText: "0"
            defaultPortText: ""
            helpTextKey: "connectionSettingsHelpTextLMU"
            telemetryReceiving: false
            pluginWarningVisible: true
        }
    }
    ConnectionSettingsPage {
        width: 480
        height: parent.height
        animate: false
        presenter: FakeConnectionSettings {
            active: "f125"
            selected: "lmu"
            selectedGameName: "Le Mans Ultimate"
            portText: "0"
            defaultPortText: ""
            helpTextKey: "connectionSettingsHelpTextLMU"
            hasChanges: true
            pluginWarningVisible: true
            pluginInstallRunning: true
        }
    }
}
