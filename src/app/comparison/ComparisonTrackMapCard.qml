import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.LiveViews

// The comparison's "Track" card: the map line as a road, its mini-sectors in
// the colour of the faster lap (or both laps' lines without mini-sectors)
// and the marker of the chart position under the pointer; the placeholder
// when there is no line. `map` is the presenter's ComparisonTrackMap.
GradientCard {
    id: card

    property QtObject map: null
    readonly property bool drawn: map !== null && map.available

    padding: 16
    implicitHeight: column.implicitHeight + topPadding + bottomPadding

    Column {
        id: column
        width: parent.width
        spacing: 10

        Text {
            text: qsTrId("compareLapsTrack")
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 16
            font.weight: Font.Bold
        }

        Item {
            objectName: "trackMapBox"
            width: parent.width
            height: Math.max(140, Math.min(200, width / (drawing.ratio > 0 ? drawing.ratio : 1)))

            Rectangle {
                objectName: "trackMapPlaceholder"
                anchors.fill: parent
                visible: !card.drawn
                radius: 10
                color: Qt.rgba(0, 0, 0, 0.35)
                border.color: Qt.rgba(1, 1, 1, 0.12)
                border.width: 1
                Text {
                    anchors.centerIn: parent
                    width: parent.width - 24
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: qsTrId("lapInsightsTelemetryUnavailable")
                    color: "#9E9E9E"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 12
                }
            }

            Item {
                id: drawing
                readonly property real ratio: card.map ? card.map.aspectRatio : 1
                anchors.centerIn: parent
                // Inset by half the road's width, so its edge is not cut.
                width: Math.min(parent.width - 12, (parent.height - 12) * ratio)
                height: ratio > 0 ? width / ratio : parent.height - 12
                visible: card.drawn

                TrackMapPainter {
                    objectName: "comparisonTrackMap"
                    anchors.fill: parent
                    sectorLines: false
                    paths: card.drawn ? card.map.paths : []
                    segments: card.drawn ? card.map.segments : []
                    highlightIndex: card.drawn ? card.map.highlightIndex : undefined
                }
            }
        }
    }
}
