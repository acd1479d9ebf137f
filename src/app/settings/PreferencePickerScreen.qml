import QtQuick
import Halvex.Navigation

// One of the preferences' pickers as the shell shows it (a modal over the
// preferences): a presenter from the screen object (PreferencesDestination)
// for the picker of `route`. A tap reports the choice; the preferences store
// it and then close the picker (closeRequested), as the close button does.
Item {
    id: host

    property QtObject screen: null
    property bool animate: true
    property QtObject presenter: null
    // The picker's route: "SelectRefreshRate", "SelectLanguage" or
    // "SelectAutoStopRecordingTime".
    property string route: ""
    // A modal presenter's rounding.
    property real topLeftRadius: 0
    property real topRightRadius: 0
    property real bottomLeftRadius: 0
    property real bottomRightRadius: 0

    signal routeRequested(string route)

    implicitHeight: page.implicitHeight
    Component.onCompleted: presenter = screen ? screen.newPicker(host, route) : null

    Connections {
        target: host.presenter
        function onCloseRequested() { Navigation.closeModal(host) }
    }

    PreferencePickerPage {
        id: page
        anchors.fill: parent
        topLeftRadius: host.topLeftRadius
        topRightRadius: host.topRightRadius
        bottomLeftRadius: host.bottomLeftRadius
        bottomRightRadius: host.bottomRightRadius
        presenter: host.presenter
        onCloseRequested: Navigation.closeModal(host)
    }
}
