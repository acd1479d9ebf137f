import QtQuick
import Halvex.Settings

// The target editor 400 tall: an address that is no address and a port
// another target has, each told under its field; and a new target as it
// opens (the port after the setting's, no address yet).
Row {
    width: 1000
    height: 400
    spacing: 40

    component FakeEditor: QtObject {
        property bool newTarget: true
        property string address: ""
        property string port: "5301"
        property string addressError: ""
        property string portError: ""
        property var addressValidator: null
        property var portValidator: null
        signal changed()
        signal closeRequested()
        function confirm() { return false }
    }

    EditUdpTargetPage {
        width: 480
        height: parent.height
        presenter: FakeEditor {
            newTarget: false
            address: "192.168.1.256"
            port: "20778"
            addressError: "editUdpTargetIpAddressValidator"
            portError: "editUdpTargetPortInUse"
        }
    }
    EditUdpTargetPage {
        width: 480
        height: parent.height
        presenter: FakeEditor {}
    }
}
