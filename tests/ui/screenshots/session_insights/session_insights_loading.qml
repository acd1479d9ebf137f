import QtQuick
import Halvex.Navigation
import Halvex.SessionInsights
import Halvex.Test.SessionInsights

// The session insights screen while its analysis runs: the back arrow, the
// title and both actions disabled, the loading indicator still and the
// progress bar under it.
Item {
    id: root
    width: 1000
    height: 640

    SessionInsightsScreenFixture {
        id: fixture
        race: ({ laps: 12 })
    }

    SessionInsightsScreen {
        anchors.fill: parent
        screen: fixture.screen
        sessionId: fixture.sessionId
        animate: false
        Component.onCompleted: NavigationSupport.animate = false
    }
}
