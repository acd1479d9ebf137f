import QtQuick
import Halvex.Navigation

// The target editor as the shell shows it (a modal 400 tall over the list),
// with a presenter of its own for what the list chose; a stored target
// closes it.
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
    Component.onCompleted: presenter = screen ? screen.newTargetEditor(host) : null

    Connections {
        target: host.presenter
        function onCloseRequested() { Navigation.closeModal(host) }
    }

    EditUdpTargetPage {
        id: page
        anchors.fill: parent
        topLeftRadius: host.topLeftRadius
        topRightRadius: host.topRightRadius
        bottomLeftRadius: host.bottomLeftRadius
        bottomRightRadius: host.bottomRightRadius
        presenter: host.presenter
    }
}
