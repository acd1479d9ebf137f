import QtQuick
import QtTest
import Halvex.Home
import "../screenshots/home"
import "../screenshots/recording"

// The home shell as the program composes it: "Start Recording" asks the
// recording destination for a presenter of its own each time its page is
// made, and without a destination shows the empty page.
Item {
    id: window
    width: 1280
    height: 800

    QtObject {
        id: composition
        property var menu: FakeHomeMenu { property var modalPromo: ({}) }
        property var bannerPromos: []
        function newDesktopHome(owner) { return null }
    }

    // RecordingDestination's stand-in: it logs the pages it is asked for.
    QtObject {
        id: destination
        property var owners: []
        property var presenter: FakeRecordingPagePresenter {}
        function newPage(owner) {
            owners = owners.concat([owner])
            return presenter
        }
    }

    HomeScreen { id: composed; composition: composition; recording: destination }
    HomeScreen { id: bare; composition: composition }

    Loader { id: shell; anchors.fill: parent }

    TestCase {
        name: "HomeScreen"
        when: windowShown

        function init() {
            composition.menu.selectedIndex = 0
            destination.owners = []
        }

        function cleanup() { shell.sourceComponent = undefined }

        function pageShown() { return shell.item.children[0].currentPage }

        function test_theRecordingPageHasAPresenterOfItsOwnEachTime() {
            shell.sourceComponent = composed.screen
            compare(destination.owners.length, 0) // only made when shown
            composition.menu.select(2)
            compare(destination.owners.length, 1)
            compare(destination.owners[0], pageShown())
            verify(pageShown().presenter === destination.presenter)

            composition.menu.select(0)
            composition.menu.select(2)
            compare(destination.owners.length, 2)
            compare(destination.owners[1], pageShown())
        }

        function test_withoutADestinationTheEmptyPageShows() {
            shell.sourceComponent = bare.screen
            composition.menu.select(2)
            compare(pageShown().titleKey, "homeMenuDesktopRecording")
        }
    }
}
