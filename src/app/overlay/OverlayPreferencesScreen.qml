import QtQuick
import Halvex.Navigation
import Halvex.ShiftProfiles

// The overlay preferences as the shell shows them (a modal): the page's
// reference-lap choice from the screen object (OverlayPreferencesDestination)
// each time the page is made, released when it goes, and the shift-light
// profiles' body over the shift-lights settings' object it hands on; the
// body's editor route goes to the shell. The close button closes the modal;
// every choice is stored already.
Item {
    id: host

    property QtObject screen: null
    property bool animate: true
    property QtObject referenceLap: null
    property QtObject shiftLights: null
    // A modal presenter's rounding.
    property real topLeftRadius: 0
    property real topRightRadius: 0
    property real bottomLeftRadius: 0
    property real bottomRightRadius: 0

    signal routeRequested(string route)

    implicitHeight: page.implicitHeight
    Component.onCompleted: {
        referenceLap = screen ? screen.newReferenceLap(host) : null
        shiftLights = screen ? screen.shiftLightsScreen() : null
    }

    Component {
        id: shiftLightsBody
        ShiftLightsBody {
            screen: host.shiftLights
            animate: host.animate
            onRouteRequested: (route) => host.routeRequested(route)
        }
    }

    OverlayPreferencesPage {
        id: page
        anchors.fill: parent
        topLeftRadius: host.topLeftRadius
        topRightRadius: host.topRightRadius
        bottomLeftRadius: host.bottomLeftRadius
        bottomRightRadius: host.bottomRightRadius
        referenceLap: host.referenceLap
        shiftLightsBody: host.shiftLights ? shiftLightsBody : null
        onCloseRequested: Navigation.closeModal(host)
    }
}
