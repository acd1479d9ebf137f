import QtQuick
import QtTest
import Halvex.Home
import "../screenshots/home"
import "../screenshots/recording"

// The home shell as the program composes it over the registered screens:
// "Start Recording" asks its screen object for a presenter of its own each
// time its page is made, the dashboard's card and the recording page's link
// open the dashboard by its route, the recording table takes its size from
// the window, and a destination without a page shows the empty page.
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

    // DashboardDestination's stand-in: it counts its openings.
    QtObject {
        id: dashboard
        property int opened: 0
        property bool pageOpen: false
        function open() { opened += 1; return true }
        function close() {}
    }

    HomeScreen {
        id: composed
        screens: FakeScreens { objects: ({ home: composition, recording: destination, dashboard: dashboard }) }
    }
    HomeScreen {
        id: bare
        screens: FakeScreens { objects: ({ home: composition }) }
    }

    Loader { id: shell; anchors.fill: parent }

    TestCase {
        name: "HomeScreen"
        when: windowShown

        function init() {
            composition.menu.selectedIndex = 0
            destination.owners = []
            dashboard.opened = 0
        }

        function findNamed(item, name) {
            if (item.objectName === name && item.visible)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findNamed(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function cleanup() { shell.sourceComponent = undefined }

        // The selected destination's page (the host loads it from its file).
        function pageShown() {
            const host = shell.item.children[0].currentPage
            return host.item !== undefined && host.item !== null ? host.item : host
        }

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

        function findWithProperty(item, name) {
            if (item[name] !== undefined)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findWithProperty(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        // Beside the rail the page is narrower than the window; the table's
        // size follows the window (1280 x 800: 1280 / 900 in the fake's
        // rule), so the rail takes nothing off it.
        function test_theRecordingTableIsSizedByTheWindowNotThePageBesideTheRail() {
            shell.sourceComponent = composed.screen
            composition.menu.select(2)
            const page = findWithProperty(pageShown(), "tableWidth")
            verify(page !== null, "the recording page is shown")
            verify(page.width < window.width - 50, "the rail takes its place beside the page")
            fuzzyCompare(page.scaleFactor, window.width / 900, 1e-9)
            compare(page.sectorColumns, true)
            fuzzyCompare(page.tableWidth, 7 * 60 * window.width / 900, 1e-6)
        }

        // The rail's entry opens the live dashboard, as the user taps it.
        function test_theRailsEntryOpensTheDashboard() {
            shell.sourceComponent = composed.screen
            const entry = findNamed(shell.item, "overShellEntry_dashboard")
            verify(entry !== null, "the entry is shown")
            mouseClick(entry)
            compare(dashboard.opened, 1)
        }

        // The recording page links to the dashboard too.
        function test_theRecordingPageLinksToTheDashboard() {
            shell.sourceComponent = composed.screen
            composition.menu.select(2)
            const link = findNamed(pageShown(), "recordingDashboardLink")
            verify(link !== null, "the link is shown")
            mouseClick(link)
            compare(dashboard.opened, 1)
        }

        // Without the dashboard's object its card does nothing.
        function test_withoutADashboardNothingOpens() {
            shell.sourceComponent = bare.screen
            mouseClick(findNamed(shell.item, "overShellEntry_dashboard"))
            compare(dashboard.opened, 0)
        }

        // Without the recording's object its page makes no presenter.
        function test_withoutAScreenObjectThePageHasNoPresenter() {
            shell.sourceComponent = bare.screen
            composition.menu.select(2)
            compare(pageShown().presenter, null)
            compare(destination.owners.length, 0)
        }

        function test_aDestinationWithoutAPageShowsTheEmptyPage() {
            shell.sourceComponent = composed.screen
            composition.menu.select(5)
            compare(pageShown().titleKey, "homeMenuLeagues")
        }
    }
}
