import QtQuick
import Halvex.Window
import Halvex.Home
import "home"
import "dashboard"

// The live dashboard opened from the home shell: the page over the whole
// shell under the title bar, with a replayed lap's values.
Item {
    width: 1280
    height: 760

    // The dashboard's screen object (DashboardDestination) with its page open.
    QtObject {
        id: dashboard
        property bool pageOpen: true
        property var presenter: FakeDashboardPresenter {}
        property var settingsPresenter: null
        property bool telemetryReceiving: true
        function open() { return true }
        function close() {}
    }

    HomeMenu {
        anchors.fill: parent
        animate: false
        topInset: bar.height
        presenter: FakeHomeMenu { recordingActive: true }
        screens: FakeScreens {
            objects: ({ dashboard: dashboard })
        }
    }
    HXTitleBar { id: bar; anchors.left: parent.left; anchors.right: parent.right }
}
