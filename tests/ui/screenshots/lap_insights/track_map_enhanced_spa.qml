import QtQuick
import Halvex.Widgets
import Halvex.Insights
import Halvex.Test.Insights

// The enhanced track map of an F1 25 lap at Spa: the track's outline fitted
// to the lap's line (its sectors from the definition), the lap's line in
// orange over it, under the 2× zoom; left, nothing touched (the zoom about
// the centre); right, the telemetry chart touched at sample 500, the map
// zoomed onto it with the sample marked.
Rectangle {
    width: 1000
    height: 280
    color: "#1D1D1D"

    InsightsFixtures {
        id: whole
        Component.onCompleted: show("f1")
    }
    InsightsFixtures {
        id: touched
        Component.onCompleted: {
            show("f1")
            touch("telemetry", 500)
        }
    }

    Row {
        x: 20
        y: 20
        spacing: 20
        Repeater {
            model: [whole, touched]
            GradientCard {
                required property var modelData
                width: 470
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
                        map: modelData.trackMap
                    }
                }
            }
        }
    }
}
