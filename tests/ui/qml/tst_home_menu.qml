import QtQuick
import QtTest
import QtQuick.Templates as T
import Halvex.Navigation
import Halvex.Home

// The home shell's rail over a presenter stand-in: switching destinations,
// and Escape as the back key (the top modal first, then the destination's
// own navigator, never past its first page).
Item {
    id: window
    width: 1280
    height: 800

    QtObject {
        id: presenter
        property int selectedIndex: 0
        property var destinations: [
            { titleKey: "homeMenuDesktopHome", icon: "home" },
            { titleKey: "homeMenuDesktopSessions", icon: "inbox" },
            { titleKey: "homeMenuDesktopRecording", icon: "record" },
            { titleKey: "homeMenuDesktopDyno", icon: "dyno" },
            { titleKey: "homeMenuDesktopStrategies", icon: "strategy" },
            { titleKey: "homeMenuLeagues", icon: "communities" },
            { titleKey: "homeMenuDesktopStats", icon: "stats" },
            { titleKey: "homeMenuDesktopLeaderboards", icon: "leaderboards" },
            { titleKey: "homeMenuDesktopSettings", icon: "settings" }
        ]
        property string activeGameName: "F1 25"
        property bool recordingActive: false
        property bool telemetryReceiving: false
        property string versionLabel: "Version 2.3.0"
        property bool updateAvailable: false
        property string updateText: ""
        property string updateStage: "download"
        property string downloadText: ""
        property real downloadProgress: 0
        property int recordTaps: 0
        function select(index) { selectedIndex = index }
        function toggleRecording() { recordTaps += 1 }
    }

    // The live dashboard's stand-in: open and close as DashboardDestination does.
    QtObject {
        id: dashboardStandIn
        property bool pageOpen: false
        property var presenter: null
        property var settingsPresenter: null
        property bool telemetryReceiving: false
        function open() { pageOpen = true; return true }
        function close() { pageOpen = false }
    }

    Component {
        id: detail
        Rectangle { objectName: "detail"; color: "black" }
    }

    HomeMenu {
        id: shell
        anchors.fill: parent
        animate: false
        presenter: presenter
        sessionsPage: Component {
            Rectangle { objectName: "sessionsList"; color: "grey" }
        }
        recordingPage: Component {
            Rectangle { objectName: "dashboard"; color: "red" }
        }
        dashboard: dashboardStandIn
        dashboardPage: Component {
            Rectangle { objectName: "liveDashboard"; color: "blue" }
        }
    }

    // The same rail in a window shorter than its entries.
    Item {
        id: shortWindow
        width: 1024
        height: 480
        HomeMenu {
            id: shortShell
            anchors.fill: parent
            animate: false
            presenter: presenter
        }
    }

    TestCase {
        name: "HomeMenu"
        when: windowShown

        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findNamed(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        // A window shorter than the rail: the bar shows it goes on, and the
        // wheel and a drag both scroll it to the last destination.
        function test_aShortWindowsRailScrollsByWheelAndDrag() {
            const rail = findNamed(shortShell, "rail")
            verify(rail.contentHeight > rail.height)
            verify(findNamed(shortShell, "railScrollBar").visible)
            compare(rail.contentY, 0)
            mouseWheel(rail, 100, 200, 0, -360)
            tryVerify(() => rail.contentY > 0)
            rail.contentY = 0
            mouseDrag(rail, 100, 400, 0, -300)
            tryVerify(() => rail.contentY > 0)
        }

        function init() {
            NavigationSupport.animate = false
            presenter.selectedIndex = 0
            shell.forceActiveFocus()
        }

        function cleanup() {
            dashboardStandIn.close()
            while (Navigation.openPresenters.length > 0)
                Navigation.openPresenters[0].close()
            NavigationSupport.animate = true
        }


        function test_destinationsSwitchPages() {
            compare(shell.currentPage.titleKey, "homeMenuDesktopHome") // not built yet: empty page
            presenter.select(2)
            compare(shell.currentPage.objectName, "dashboard")
            presenter.select(5)
            compare(shell.currentPage.titleKey, "homeMenuLeagues")
        }

        function test_leavingSessionsDropsItsOpenedPages() {
            presenter.select(1)
            const navigator = shell.currentPage
            compare(navigator.depth, 1)
            compare(navigator.currentItem.objectName, "sessionsList")
            navigator.push(detail, {}, T.StackView.Immediate)
            compare(navigator.depth, 2)
            presenter.select(0)
            presenter.select(1)
            compare(shell.currentPage.depth, 1)
            compare(shell.currentPage.currentItem.objectName, "sessionsList")
        }

        function test_escapeGoesBackInsideTheDestinationOnly() {
            presenter.select(1)
            shell.currentPage.push(detail, {}, T.StackView.Immediate)
            keyClick(Qt.Key_Escape)
            compare(shell.currentPage.depth, 1)
            keyClick(Qt.Key_Escape) // at its first page: nothing
            compare(shell.currentPage.depth, 1)
            compare(shell.currentPage.currentItem.objectName, "sessionsList")
            compare(presenter.selectedIndex, 1)
        }

        function test_escapeOnPagesWithoutNavigatorDoesNothing() {
            for (const index of [0, 2, 5, 8]) {
                presenter.select(index)
                verify(!shell.handleEscape(), "index " + index)
                compare(presenter.selectedIndex, index)
            }
        }

        function test_escapeClosesTheModalFirst() {
            presenter.select(1)
            shell.currentPage.push(detail, {}, T.StackView.Immediate)
            Navigation.showModal(shell, detail, { widthFactor: 0.5 })
            compare(Navigation.openPresenters.length, 1)
            verify(shell.handleEscape())
            tryCompare(Navigation.openPresenters, "length", 0)
            compare(shell.currentPage.depth, 2) // the page under the modal stays
        }

        function test_theDashboardOpensOverTheWholeShellAndEscapeClosesIt() {
            presenter.select(1)
            verify(shell.openDashboard())
            const page = findChild(shell, "liveDashboard")
            verify(page !== null)
            compare(page.width, shell.width) // over the rail too
            keyClick(Qt.Key_Escape)
            verify(!dashboardStandIn.pageOpen)
            tryVerify(() => findChild(shell, "liveDashboard") === null)
            compare(presenter.selectedIndex, 1) // the destination under it stays
            compare(shell.currentPage.currentItem.objectName, "sessionsList")
        }

        function test_escapeClosesAModalOverTheDashboardFirst() {
            shell.openDashboard()
            Navigation.showModal(shell, detail, { widthFactor: 0.5 })
            verify(shell.handleEscape())
            tryCompare(Navigation.openPresenters, "length", 0)
            verify(dashboardStandIn.pageOpen)
        }
    }
}
