import QtQuick
import Halvex.Navigation

// The forwarding targets list as the shell shows it (a modal over the
// connection settings), with a presenter of its own from the screen object;
// a row or the plus button asks the shell for the editor.
Item {
    id: host

    property QtObject screen: null
    property bool animate: true
    property QtObject presenter: null
    // A modal presenter's rounding.
    property real topLeftRadius: 0
    property real topRightRadius: 0
    property real bottomLeftRadius: 0
    property real bottomRightRadius: 0

    signal routeRequested(string route)

    implicitHeight: page.implicitHeight
    Component.onCompleted: presenter = screen ? screen.newUdpTargets(host) : null

    Connections {
        target: host.presenter
        function onEditorRequested() { host.routeRequested("EditUdpTarget") }
    }

    UdpTargetsMenuPage {
        id: page
        anchors.fill: parent
        topLeftRadius: host.topLeftRadius
        topRightRadius: host.topRightRadius
        bottomLeftRadius: host.bottomLeftRadius
        bottomRightRadius: host.bottomRightRadius
        presenter: host.presenter
        animate: host.animate
        onCloseRequested: Navigation.closeModal(host)
    }
}
