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
        presenter: host.presenter
        animate: host.animate
        onTargetsRequested: host.routeRequested("UdpTargetsMenu")
        onCloseRequested: Navigation.closeModal(host)
    }
}
