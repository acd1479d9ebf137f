import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.SessionInsights
import Halvex.Test.SessionInsights

// The positions chart of the same race: sixth on the grid at 0, up to third
// by lap 5, down to eighth after the stop on lap 6, then back up to second
// at the flag; y from 1 to 1.2 × 8, whole positions on the left, every lap
// at the bottom, the grid both ways; the chart fills the card.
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
                text: qsTrId("sessionInsightsPositionsHistory")
                color: "white"
                font.family: Theme.faceReadexPro
                font.pixelSize: 16
                font.weight: 700
            }
            PositionsChartView {
                width: parent.width
                height: 220
                positions: fixture.positions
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
