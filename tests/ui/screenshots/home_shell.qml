import QtQuick
import Halvex.Window
import Halvex.Home
import "home"

// The home shell under the title bar with the home page after loading a
// store of three sessions; beside it, the same shell before the database has
// opened (placeholders) while recording, on Le Mans Ultimate, with no
// telemetry.
Row {
    width: 2560
    height: 940

    // The home composition's stand-ins: the page presenter each gives.
    QtObject {
        id: loadedHome
        property var bannerPromos: []
        property var page: FakeDesktopHome {}
        function newDesktopHome(owner) { return page }
    }
    QtObject {
        id: openingHome
        property var bannerPromos: []
        property var page: FakeDesktopHome { loaded: false; hasLastSession: false; weekTiles: [] }
        function newDesktopHome(owner) { return page }
    }

    Item {
        width: 1380
        height: 940
        HomeMenu {
            anchors.fill: parent
            animate: false
            topInset: bar1.height
            presenter: FakeHomeMenu {}
            screens: FakeScreens {
                objects: ({ home: loadedHome })
            }
        }
        HXTitleBar { id: bar1; anchors.left: parent.left; anchors.right: parent.right }
    }
    Item {
        width: 1180
        height: 940
        HomeMenu {
            anchors.fill: parent
            animate: false
            topInset: bar2.height
            presenter: FakeHomeMenu {
                recordingActive: true
                telemetryReceiving: false
                activeGameName: "Le Mans Ultimate"
                versionLabel: "Version 2.3.0 (build 412)"
                updateAvailable: true
            }
            screens: FakeScreens {
                objects: ({ home: openingHome })
            }
        }
        HXTitleBar { id: bar2; anchors.left: parent.left; anchors.right: parent.right }
    }
}
