import QtQuick
import Halvex.Navigation
import Halvex.SessionInsights
import Halvex.Test.SessionInsights

// The session insights screen over the window on a narrow one (a 10-lap race
// imported from another user, with no session type): the close badge, the
// imported chip where the type chip would be, the charts filling their cards
// (10 × 32 + 100 = 420 px), the grid, and the laps table scrolling sideways
// in its card of 750 px or less.
Item {
    id: root
    width: 600
    height: 2450

    readonly property bool settled: page.shown

    SessionInsightsScreenFixture {
        id: fixture
        race: ({ laps: 10, pitLap: 0, imported: true, sessionType: false })
    }

    SessionInsightsScreen {
        id: page
        anchors.fill: parent
        screen: fixture.screen
        animate: false
        Component.onCompleted: NavigationSupport.animate = false
    }
}
