import QtQuick
import Halvex.Navigation

// The input binding settings as the shell shows them (a modal): a presenter
// of its own from the screen object (InputBindingsDestination) each time the
// page is made, released when it goes (which ends a running capture and
// resumes the hotkeys). The close button closes the modal.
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
    Component.onCompleted: presenter = screen ? screen.newPage(host) : null

    InputBindingSettingsPage {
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
