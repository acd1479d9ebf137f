import QtQuick
import Halvex.Widgets
import Halvex.Insights
import Halvex.Test.Insights

// The simple track map of a Forza Motorsport lap round Spa: the centre line
// as the road (faint edge, dark body, orange-red stripe), the driven line in
// amber over it, and the sample touched in the telemetry chart (900 of 1,800)
// marked; in the track card at the width of a desktop column.
Rectangle {
    width: 520
    height: 280
    color: "#1D1D1D"

    InsightsFixtures {
        id: fixtures
        Component.onCompleted: {
            show("forza")
            touch("telemetry", 900)
        }
    }

    GradientCard {
        x: 20
        y: 20
        width: 480
        padding: 16
        Column {
            width: parent.width
            spacing: 10
            Text {
                text: qsTrId("lapInsightsTrack")
                color: "white"
                font.pixelSize: 16
                font.weight: Font.Bold
            }
            LapInsightsTrackMapView {
                width: parent.width
                height: 200
                map: fixtures.trackMap
            }
        }
    }
}
