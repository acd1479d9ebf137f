import QtQuick
import Halvex.Widgets
import Halvex.Insights
import Halvex.Test.Insights

// The track card of a lap without a stored packet, so without a line to
// draw: the placeholder "Telemetry unavailable for this lap".
Rectangle {
    width: 520
    height: 280
    color: "#1D1D1D"

    InsightsFixtures {
        id: fixtures
        Component.onCompleted: show("empty")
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
