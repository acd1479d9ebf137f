import QtQuick
import Halvex.Settings
import "../settings"

// The connection settings at the dialog's width, drawn whole: F1 25 active
// and receiving, forwarding on with two targets, nothing to save; and
// Project Motor Racing chosen with its port emptied and a group that is no
// multicast address, Save & Apply enabled.
Row {
    width: 1000
    height: 1400
    spacing: 40

    ConnectionSettingsPage {
        width: 480
        height: parent.height
        animate: false
        presenter: FakeConnectionSettings {}
    }
    ConnectionSettingsPage {
        width: 480
        height: parent.height
        animate: false
        presenter: FakeConnectionSettings {
            active: "f125"
            selected: "projectMotorRacing"
            selectedGameName: "Project Motor Racing"
            portText: ""
            portError: "connectionSettingsPortError"
            useMulticast: true
            multicastAddress: "10.0.0.1"
            multicastError: "connectionSettingsMulticastError"
            defaultPortText: "7576"
            helpTextKey: "connectionSettingsHelpTextPMR"
            autoDetect: true
            udpForwarding: false
            udpTargetCount: 0
            telemetryReceiving: false
            hasChanges: true
        }
    }
}
