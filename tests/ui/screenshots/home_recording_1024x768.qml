import QtQuick
import Halvex.Window
import Halvex.Home
import "home"
import "recording"

// The program's default 1024 x 768 window with "Start Recording" selected:
// the rail scrolls (its bar and the fade at its foot), and the recording
// page's laps table and its link to the live dashboard stay legible beside
// it.
Item {
    width: 1024
    height: 768

    // The home composition and the recording page's screen object.
    QtObject {
        id: home
        property var menu: FakeHomeMenu {
            property var modalPromo: ({})
            selectedIndex: 2
            recordingActive: true
        }
        property var bannerPromos: []
    }
    QtObject {
        id: recording
        function newPage(owner) { return presenter }
        property var presenter: FakeRecordingPagePresenter {}
    }
    HomeScreen {
        id: factory
        window: null
        screens: FakeScreens {
            objects: ({ home: home, recording: recording })
        }
    }
    Loader {
        anchors.fill: parent
        anchors.topMargin: bar.height
        sourceComponent: factory.screen
    }
    HXTitleBar { id: bar; anchors.left: parent.left; anchors.right: parent.right }
}
