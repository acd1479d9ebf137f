import QtQuick
import Halvex.Navigation

// The connection settings as the shell shows them (a modal): a presenter of
// its own from the screen object (ConnectionDestination) each time the page
// is made, released when it goes. The close button and a saved change close
// the modal; the targets row asks the shell for the targets list.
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
    Component.onCompleted: presenter = screen ? screen.newConnectionSettings(host) : null

    Connections {
        target: host.presenter
        function onCloseRequested() { Navigation.closeModal(host) }
    }

    ConnectionSettingsPage {
        id: page
        anchors.fill: parent
        topLeftRadius: host.topLeftRadius
        topRightRadius: host.topRightRadius
        bottomLeftRadius: host.bottomLeftRadius
        bottomRightRadius: host.bottomRightRadius
        presenter: host.presenter
        animate: host.animate
        onTargetsRequested: host.routeRequested("UdpTargetsMenu")
        onCloseRequested: Navigation.closeModal(host)
    }
}
