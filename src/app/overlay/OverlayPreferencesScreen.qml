import QtQuick
import Halvex.Navigation

// The overlay preferences as the shell shows them (a modal): the page's
// reference-lap choice from the screen object (OverlayPreferencesDestination)
// each time the page is made, released when it goes. The close button
// closes the modal; every choice is stored already.
Item {
    id: host

    property QtObject screen: null
    property bool animate: true
    property QtObject referenceLap: null
    // A modal presenter's rounding.
    property real topLeftRadius: 0
    property real topRightRadius: 0
    property real bottomLeftRadius: 0
    property real bottomRightRadius: 0

    signal routeRequested(string route)

    implicitHeight: page.implicitHeight
    Component.onCompleted: referenceLap = screen ? screen.newReferenceLap(host) : null

    OverlayPreferencesPage {
        id: page
        anchors.fill: parent
        topLeftRadius: host.topLeftRadius
        topRightRadius: host.topRightRadius
        bottomLeftRadius: host.bottomLeftRadius
        bottomRightRadius: host.bottomRightRadius
        referenceLap: host.referenceLap
        onCloseRequested: Navigation.closeModal(host)
    }
}
