import QtQuick
import Halvex.Navigation
import Halvex.Insights

// The lap insights page over the shell, bound to its screen object
// (LapInsightsDestination), which holds the page's presenter while it is
// open, with its actions menu; the back button closes it. The screens its Dyno and Car setup
// buttons open (handed the lap by the screen object) slide in over it on a
// navigator of its own, each page loaded from its file with its route's
// object as `screen`; another lap opened goes back to the insights page.
Item {
    id: root

    property QtObject screen: null
    property bool animate: true
    // The insights page's body, as the shell and the smoke tour read it.
    readonly property bool busy: insights.busy
    readonly property bool failed: insights.failed
    readonly property bool shown: insights.shown
    readonly property alias navigator: navigator

    // A screen of the shell's the page asks for (its menu's lap picker).
    signal routeRequested(string route)

    SlideNavigator {
        id: navigator
        anchors.fill: parent

        initialItem: LapInsightsPage {
            id: insights
            presenter: root.screen ? root.screen.presenter : null
            menu: root.screen ? root.screen.menu : null
            sessionsScreen: root.screen ? root.screen.sessionsScreen() : null
            animate: root.animate
            onBackRequested: if (root.screen) root.screen.close()
            onRouteRequested: route => root.routeRequested(route)
        }
    }

    Component {
        id: lapScreenPage
        Loader {
            property string route
            property string page
            property QtObject screen: null
            objectName: "lapScreenPage_" + route
            Component.onCompleted: setSource(page, { screen: screen })
        }
    }

    Connections {
        target: root.screen
        ignoreUnknownSignals: true
        function onLapScreenRequested(route, page, screen) {
            Navigation.pushWithSlide(insights, lapScreenPage.createObject(navigator, {
                route: route, page: page, screen: screen
            }))
        }
        function onPresenterChanged() {
            if (navigator.depth > 1)
                navigator.pop(null)
        }
    }
}
