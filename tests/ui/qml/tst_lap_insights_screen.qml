import QtQuick
import QtTest
import Halvex.Insights

// The lap insights page over a stand-in of its screen object: a screen its
// Dyno or Car setup button opens (the screen object has handed it the lap)
// slides in over the page, loaded from its file with its own object,
// another lap opened goes back to the insights page, and a route the page
// asks for goes on to the shell.
Item {
    id: window
    width: 1280
    height: 800

    QtObject {
        id: destination
        property QtObject presenter: null
        signal lapScreenRequested(string route, string page, QtObject screen)
        function close() {}
    }
    QtObject {
        id: dyno
        property string pageName: "dynoPage"
    }

    LapInsightsScreen {
        id: insights
        anchors.fill: parent
        screen: destination
        animate: false
    }

    SignalSpy {
        id: routes
        target: insights
        signalName: "routeRequested"
    }

    TestCase {
        name: "LapInsightsScreen"
        when: windowShown

        // The page's menu asks for a screen of the shell's (the lap picker):
        // the screen passes the request on to the shell.
        function test_aRouteThePageAsksForReachesTheShell() {
            const page = insights.navigator.currentItem
            compare(page.objectName, "lapInsightsPage")
            routes.clear()
            page.routeRequested("lapsToCompare")
            verify(routes.valid, "the screen has the signal")
            compare(routes.count, 1)
            compare(routes.signalArguments[0][0], "lapsToCompare")
        }

        function test_aButtonsScreenSlidesInOverThePageAndAnotherLapGoesBack() {
            const navigator = insights.navigator
            compare(navigator.depth, 1)
            destination.lapScreenRequested("DynoInsights", Qt.resolvedUrl("pages/NamedPage.qml"), dyno)
            tryCompare(navigator, "depth", 2)
            const top = navigator.currentItem
            compare(top.objectName, "lapScreenPage_DynoInsights")
            tryVerify(() => top.item !== null)
            compare(top.item.objectName, "dynoPage")
            compare(top.item.screen, dyno)
            tryCompare(top, "x", 0)
            destination.presenterChanged()
            tryCompare(navigator, "depth", 1)
            compare(navigator.currentItem.objectName, "lapInsightsPage")
        }
    }
}
