import QtQuick
import Halvex.Navigation

// The shift-lights settings as the shell shows them (a sheet of the full
// height, opened from the live dashboard's shift-light button or the
// settings hub); the body asks the shell for the editor.
Item {
    id: host

    property QtObject screen: null
    property bool animate: true
    // A modal presenter's rounding.
    property real topLeftRadius: 0
    property real topRightRadius: 0
    property real bottomLeftRadius: 0
    property real bottomRightRadius: 0

    signal routeRequested(string route)

    // As tall as a sheet can be: the window's height.
    implicitHeight: 100000

    ShiftLightsSettings {
        anchors.fill: parent
        topLeftRadius: host.topLeftRadius
        topRightRadius: host.topRightRadius
        bottomLeftRadius: host.bottomLeftRadius
        bottomRightRadius: host.bottomRightRadius
        screen: host.screen
        animate: host.animate
        onCloseRequested: Navigation.closeModal(host)
        onRouteRequested: (route) => host.routeRequested(route)
    }
}
