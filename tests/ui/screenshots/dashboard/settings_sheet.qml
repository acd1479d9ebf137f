import QtQuick
import Halvex.Dashboard

// The settings sheet over the page: the last lap as the reference, the
// built-in face and two custom layouts, the second one active.
DashboardPage {
    id: page
    width: 1280
    height: 720
    animate: false
    presenter: FakeDashboardPresenter {}
    settingsPresenter: QtObject {
        property string referenceLap: "lastLap"
        property bool canAddLayout: true
        property var faces: [
            { id: "default", name: "Default Dashboard", custom: false, selected: false },
            { id: "a", name: "Endurance", custom: true, selected: false },
            { id: "b", name: "New Layout 2", custom: true, selected: true }
        ]
        signal closeRequested()
        signal editorRequested(string layoutId)
        signal styleChanged()
    }
    Component.onCompleted: page.openSettings()
}
