import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.SessionInsights
import Halvex.Test.SessionInsights

// The race pace chart of a 12-lap Forza Motorsport race at Spa driven round
// the track, stopping on lap 6: the accent line of the stored lap times
// (lap 1 from the grid, the stop's 23.4 s on lap 6), the amber band of the
// pit lap over 6–7 and the grey one of its out lap over 7–8, the left axis
// in the short lap-time form, every lap at the bottom; the card is wider
// than 12 × 32 + 100, so the chart fills it.
GradientScaffold {
    id: page
    width: 900
    height: 360

    SessionInsightsFixture {
        id: fixture
    }

    GradientCard {
        id: card
        x: 24
        y: 24
        width: page.width - 48
        padding: 16

        contentData: Column {
            width: card.availableWidth
            spacing: 8

            Text {
                text: qsTrId("sessionInsightsRacePace")
                color: "white"
                font.family: Theme.faceReadexPro
                font.pixelSize: 16
                font.weight: 700
            }
            RacePaceChartView {
                width: parent.width
                height: 220
                pace: fixture.racePace
                frame: fixture.frame
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("sessionInsightsBottomTitle")
                color: "#C4C4C4"
                font.family: Theme.faceNotoSans
                font.pixelSize: 12
            }
        }
    }
}
