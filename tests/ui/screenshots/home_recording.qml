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

    HomeScreen {
        id: factory
        window: null
        composition: QtObject {
            property var menu: FakeHomeMenu {
                property var modalPromo: ({})
                selectedIndex: 2
                recordingActive: true
            }
            property var bannerPromos: []
        }
        recording: QtObject {
            function newPage(owner) { return presenter }
            property var presenter: FakeRecordingPagePresenter {}
        }
    }
    Loader {
        anchors.fill: parent
        anchors.topMargin: bar.height
        sourceComponent: factory.screen
    }
    HXTitleBar { id: bar; anchors.left: parent.left; anchors.right: parent.right }
}
