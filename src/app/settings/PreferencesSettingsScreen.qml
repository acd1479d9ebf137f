import QtQuick
import Halvex.Navigation

// The preferences as the shell shows them (a modal): a presenter of its own
// from the screen object (PreferencesDestination) each time the page is
// made, released when it goes. A picker row asks the shell for its picker;
// the close button closes the modal (every change is stored already).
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
    Component.onCompleted: presenter = screen ? screen.newPreferences(host) : null

    Connections {
        target: host.presenter
        function onPickerRequested(route) { host.routeRequested(route) }
    }

    PreferencesSettingsPage {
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
