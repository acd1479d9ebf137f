import QtQuick
import Halvex.Navigation
import Halvex.SessionInsights
import Halvex.Test.SessionInsights

// The session insights screen pushed as a page for six F1 25 laps at Spa
// driven round the track, stored as car-telemetry packets: from fourth to
// second, no pit stop; the fuel in kg a lap and the inner tyre
// temperatures on the cards, the race pace and positions cards from six
// laps, the laps table with the best lap in purple. Drawn once the analysis
// has answered.
Item {
    id: root
    width: 1280
    height: 2300

    readonly property bool settled: page.shown

    SessionInsightsScreenFixture {
        id: fixture
        race: ({ game: "f1" })
    }

    SessionInsightsScreen {
        id: page
        anchors.fill: parent
        screen: fixture.screen
        sessionId: fixture.sessionId
        animate: false
        Component.onCompleted: NavigationSupport.animate = false
    }
}
