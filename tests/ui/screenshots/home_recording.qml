import QtQuick
import Halvex.Window
import Halvex.Home
import "home"
import "recording"

// The home shell as the program composes it with "Start Recording" selected:
// the recording page beside the rail while a recording runs, three laps in
// its table.
Item {
    width: 1480
    height: 800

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
