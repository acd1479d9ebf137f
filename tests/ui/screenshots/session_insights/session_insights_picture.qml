import QtQuick
import Halvex.SessionInsights
import Halvex.Test.SessionInsights

// The picture the share action saves, of the 12-lap race at Spa imported
// from another user, at an 800 px window's shorter side: the track, the car,
// the race chip and the date with no imported chip, and the card grid in
// plain text; no charts and no laps table.
Item {
    id: root
    width: 800
    height: picture.height

    readonly property bool settled: page.shown

    SessionInsightsScreenFixture {
        id: fixture
        race: ({ laps: 12, imported: true })
    }

    // The page analyses the race; its picture is drawn beside it.
    SessionInsightsScreen {
        id: page
        visible: false
        width: 800
        height: 600
        screen: fixture.screen
        sessionId: fixture.sessionId
        animate: false
    }

    SessionInsightsPicture {
        id: picture
        width: root.width
        presenter: page.presenter
    }
}
