import QtQuick
import QtTest
import QtQuick.Templates as T
import Halvex.Navigation
import Halvex.Home

// The home shell's rail over a presenter stand-in and the registered
// screens' stand-in: switching destinations, each page loaded from its file
// over its route's screen object, navigation by route id, and Escape as the
// back key (the top modal first, then the destination's
// own navigator, never past its first page).
Item {
    id: window
    width: 1280
    height: 800

    QtObject {
        id: presenter
        property int selectedIndex: 0
        readonly property string page: Qt.resolvedUrl("pages/NamedPage.qml")
        property var destinations: [
            { route: "home", titleKey: "homeMenuDesktopHome", icon: "home", nested: false, page: "" },
            { route: "sessions", titleKey: "homeMenuDesktopSessions", icon: "inbox", nested: true, page: page },
            { route: "recording", titleKey: "homeMenuDesktopRecording", icon: "record", nested: false, page: page },
            { route: "dyno", titleKey: "homeMenuDesktopDyno", icon: "dyno", nested: true, page: "" },
            { route: "strategies", titleKey: "homeMenuDesktopStrategies", icon: "strategy", nested: true, page: "" },
            { route: "communities", titleKey: "homeMenuLeagues", icon: "communities", nested: false, page: "" },
            { route: "stats", titleKey: "homeMenuDesktopStats", icon: "stats", nested: true, page: "" },
            { route: "leaderboards", titleKey: "homeMenuDesktopLeaderboards", icon: "leaderboards", nested: true,
              page: "" },
            { route: "settings", titleKey: "homeMenuDesktopSettings", icon: "settings", nested: false, page: "" }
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
        function navigate(route) {
            for (let i = 0; i < destinations.length; ++i) {
                if (destinations[i].route === route) {
                    selectedIndex = i
                    return true
                }
            }
            return false
        }
        function toggleRecording() { recordTaps += 1 }
        // The modal screens, asked of the shell as the presenter does.
        signal modalRequested(string route)
        function openScreen(route) {
            if (navigate(route))
                return true
            if (route === "ConnectionSettings" || route === "UdpTargetsMenu") {
                modalRequested(route)
                return true
            }
            return false
        }
    }

    // The live dashboard's stand-in: open and close as DashboardDestination does.
    QtObject {
        id: dashboardStandIn
        property string pageName: "liveDashboard"
        property bool pageOpen: false
        function open() { pageOpen = true; return true }
        function close() { pageOpen = false }
    }
    // A screen another screen opens over the shell, with no card of its own.
    QtObject {
        id: insightsStandIn
        property string pageName: "lapInsights"
        property bool pageOpen: false
        function close() { pageOpen = false }
    }
    QtObject { id: sessionsScreen; property string pageName: "sessionsList" }
    QtObject { id: recordingScreen; property string pageName: "recordingPage" }

    // The registered screens' stand-in (ScreenHost).
    QtObject {
        id: screens
        // A screen object's ask for a modal (a saved recording's laps).
        signal modalRequested(string route)
        property var overShell: [
            { route: "dashboard", titleKey: "homeMenuDashboardTitle", subtitleKey: "homeMenuDashboardSubtitle",
              icon: "dashboard", page: Qt.resolvedUrl("pages/NamedPage.qml") }
        ]
        property var coveringPages: [
            { route: "dashboard", page: Qt.resolvedUrl("pages/NamedPage.qml") },
            { route: "lapInsights", page: Qt.resolvedUrl("pages/NamedPage.qml") }
        ]
        function screen(route) {
            return { dashboard: dashboardStandIn, lapInsights: insightsStandIn, sessions: sessionsScreen,
                     recording: recordingScreen, ConnectionSettings: connectionScreen,
                     UdpTargetsMenu: connectionScreen }[route] || null
        }
        function modal(route) {
            const page = Qt.resolvedUrl("pages/NamedPage.qml")
            return { ConnectionSettings: { route: route, page: page, widthFactor: 0.5, height: 0 },
                     UdpTargetsMenu: { route: route, page: page, widthFactor: 0.5, height: 400 } }[route]
                   || ({})
        }
    }
    QtObject { id: connectionScreen; property string pageName: "connectionPage" }

    Component {
        id: detail
        Rectangle { objectName: "detail"; color: "black" }
    }

    HomeMenu {
        id: shell
        anchors.fill: parent
        animate: false
        presenter: presenter
        screens: screens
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
            compare(shell.currentPage.titleKey, "homeMenuDesktopHome") // no page: the empty page
            presenter.select(2)
            // The page's file, over its route's screen object.
            compare(shell.currentPage.item.objectName, "recordingPage")
            compare(shell.currentPage.item.screen, recordingScreen)
            presenter.select(5)
            compare(shell.currentPage.titleKey, "homeMenuLeagues")
        }

        function test_theShellNavigatesByRoute() {
            verify(shell.navigate("recording"))
            compare(presenter.selectedIndex, 2)
            verify(!shell.navigate("nowhere"))
            compare(presenter.selectedIndex, 2)
            // A screen over the shell opens instead.
            verify(shell.navigate("dashboard"))
            verify(dashboardStandIn.pageOpen)
            compare(presenter.selectedIndex, 2)
        }

        function test_aPageAsksForARoute() {
            presenter.select(2)
            shell.currentPage.item.routeRequested("sessions")
            compare(presenter.selectedIndex, 1)
        }

        function test_aPagesAnimateFollowsTheShell() {
            presenter.select(2)
            verify(!shell.currentPage.item.animate)
        }

        function test_leavingSessionsDropsItsOpenedPages() {
            presenter.select(1)
            const navigator = shell.currentPage
            compare(navigator.depth, 1)
            compare(navigator.currentItem.item.objectName, "sessionsList")
            navigator.push(detail, {}, T.StackView.Immediate)
            compare(navigator.depth, 2)
            presenter.select(0)
            presenter.select(1)
            compare(shell.currentPage.depth, 1)
            compare(shell.currentPage.currentItem.item.objectName, "sessionsList")
        }

        function test_escapeGoesBackInsideTheDestinationOnly() {
            presenter.select(1)
            shell.currentPage.push(detail, {}, T.StackView.Immediate)
            keyClick(Qt.Key_Escape)
            compare(shell.currentPage.depth, 1)
            keyClick(Qt.Key_Escape) // at its first page: nothing
            compare(shell.currentPage.depth, 1)
            compare(shell.currentPage.currentItem.item.objectName, "sessionsList")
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
            // (the short window covers the rail here; the card's click is the home screen's test)
            verify(shell.navigate("dashboard"))
            verify(dashboardStandIn.pageOpen)
            const page = findChild(shell, "liveDashboard")
            verify(page !== null)
            compare(page.width, shell.width) // over the rail too
            keyClick(Qt.Key_Escape)
            verify(!dashboardStandIn.pageOpen)
            tryVerify(() => findChild(shell, "liveDashboard") === null)
            compare(presenter.selectedIndex, 1) // the destination under it stays
            compare(shell.currentPage.currentItem.item.objectName, "sessionsList")
        }

        // Opened by its screen object, as the recording page's tapped lap
        // opens its insights: over the whole shell, without a card, and
        // Escape closes it.
        function test_aPageWithoutACardCoversTheShellWhileItsScreenHoldsItOpen() {
            presenter.select(1)
            verify(findChild(shell, "overShellEntry_lapInsights") === null)
            insightsStandIn.pageOpen = true
            const page = findChild(shell, "lapInsights")
            verify(page !== null)
            compare(page.width, shell.width)
            keyClick(Qt.Key_Escape)
            verify(!insightsStandIn.pageOpen)
            tryVerify(() => findChild(shell, "lapInsights") === null)
            compare(shell.currentPage.currentItem.item.objectName, "sessionsList")
        }

        // The settings hub's pages: a modal over the window, sized as
        // registered, its page over the route's object; the page asks for the
        // next route the same way, and Escape closes the top one first.
        function test_aModalScreenOpensOverTheWindowAndItsPageAsksForTheNext() {
            verify(shell.navigate("ConnectionSettings"))
            compare(Navigation.openPresenters.length, 1)
            const first = findChild(Navigation.openPresenters[0].contentItem, "modalPage_ConnectionSettings")
            verify(first !== null)
            compare(first.item.objectName, "connectionPage")
            compare(first.item.screen, connectionScreen)
            tryCompare(Navigation.openPresenters[0], "width", (window.width - 2 * 80) * 0.5)

            first.item.routeRequested("UdpTargetsMenu")
            compare(Navigation.openPresenters.length, 2)
            // 400 high: the window's height in the factor, as registered.
            compare(Navigation.openPresenters[1].height, (window.height - 2 * 80) * 400 / window.height)
            verify(shell.handleEscape())
            tryCompare(Navigation.openPresenters, "length", 1)
            verify(!shell.navigate("PreferencesSettings"))
            compare(Navigation.openPresenters.length, 1)
        }

        // A screen object asks for a modal screen on its own (a stopped
        // recording's laps): it opens over the window as if asked by route.
        function test_aScreenObjectsAskOpensItsModal() {
            screens.modalRequested("UdpTargetsMenu")
            compare(Navigation.openPresenters.length, 1)
            verify(findChild(Navigation.openPresenters[0].contentItem, "modalPage_UdpTargetsMenu") !== null)
        }

        function test_escapeClosesAModalOverTheDashboardFirst() {
            shell.navigate("dashboard")
            Navigation.showModal(shell, detail, { widthFactor: 0.5 })
            verify(shell.handleEscape())
            tryCompare(Navigation.openPresenters, "length", 0)
            verify(dashboardStandIn.pageOpen)
        }
    }
}
