import QtQuick
import Halvex.Navigation

// The profile editor as the shell shows it (a modal over the shift-lights
// settings), with a presenter of its own for what the settings chose; a
// stored profile, or the close button, closes it.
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

    // As tall as a sheet can be: the window's height.
    implicitHeight: 100000
    Component.onCompleted: presenter = screen ? screen.newProfileEditor(host) : null

    Connections {
        target: host.presenter
        function onCloseRequested() { Navigation.closeModal(host) }
    }

    EditShiftProfile {
        anchors.fill: parent
        topLeftRadius: host.topLeftRadius
        topRightRadius: host.topRightRadius
        bottomLeftRadius: host.bottomLeftRadius
        bottomRightRadius: host.bottomRightRadius
        presenter: host.presenter
        screen: host.screen
        onCloseRequested: Navigation.closeModal(host)
    }
}
