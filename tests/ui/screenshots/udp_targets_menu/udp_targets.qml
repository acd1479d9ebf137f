import QtQuick
import Halvex.Settings

// The forwarding targets: three, the second switched off; and the empty
// state.
Row {
    width: 1000
    height: 520
    spacing: 40

    component FakeTargets: QtObject {
        property var targets: ListModel {}
        property bool empty: targets.count === 0
        signal editorRequested()
        function toggle(id) {}
        function remove(id) {}
        function edit(id) {}
        function add() {}
    }

    UdpTargetsMenuPage {
        width: 480
        height: parent.height
        animate: false
        presenter: FakeTargets {
            targets: ListModel {
                ListElement { targetId: "a1"; ip: "192.168.1.20"; port: "20778"; enabled: true }
                ListElement { targetId: "b2"; ip: "192.168.1.21"; port: "20778"; enabled: false }
                ListElement { targetId: "c3"; ip: "10.8.0.7"; port: "5301"; enabled: true }
            }
        }
    }
    UdpTargetsMenuPage {
        width: 480
        height: parent.height
        animate: false
        presenter: FakeTargets {}
    }
}
