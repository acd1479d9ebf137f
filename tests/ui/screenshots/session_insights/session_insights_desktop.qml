import QtQuick
import Halvex.Navigation
import Halvex.SessionInsights
import Halvex.Test.SessionInsights

// The session insights screen pushed as a page for a 12-lap Forza
// Motorsport race at Spa driven round the track with a stop on lap 6: the
// back arrow, the title and the two actions; the track, the car, the race
// chip and the date; the race pace and positions cards (12 laps fill them);
// the card grid; the laps table placed directly in its wide card, the pit
// lap's amber badge and its out lap's grey one, the best lap and sectors in
// purple. Drawn once the analysis has answered.
Item {
    id: root
    width: 1280
    height: 2700

    readonly property bool settled: page.shown

    SessionInsightsScreenFixture {
        id: fixture
        race: ({ laps: 12, pitLap: 6 })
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
