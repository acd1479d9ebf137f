import QtQuick
import Halvex.LiveViews

// The Circuit de Spa-Francorchamps (a real outline, tests/fixtures/tracks)
// on both maps:
//  - left, the simple map: a faint halo, a dark body and a white line over
//    the whole outline, two coloured runs, the start/finish band, the sector
//    lines at thirds of the length (indexes 40 and 97) and the sample at
//    index 60 highlighted;
//  - right, the enhanced map under its fixed 2× zoom with the definition's
//    sectors, two laps (the outline in white and a line beside it in the
//    palette's colour for a second lap without a colour of its own) and a
//    highlighted sample: around the start (top) and around the sample at
//    index 90 (bottom).
Rectangle {
    id: page
    width: 960
    height: 640
    color: "#1D1D1D"

    readonly property var spa: TrackMapData.loadDefinition(
        Qt.resolvedUrl("../../../fixtures/tracks/spa_francorchamps.json"))
    readonly property int last: spa.outline.count - 1
    // A second lap a little beside the first.
    readonly property var besideLap: {
        const points = []
        for (let i = 0; i < spa.outline.count; ++i) {
            const p = spa.outline.point(i)
            points.push(Qt.point(p.x + 0.006, p.y + 0.004))
        }
        return TrackMapData.points(points)
    }

    TrackMapPainter {
        x: 20
        y: 20
        width: 440
        height: 600
        paths: [page.spa.outline]
        segments: [[
            {startIndex: 0, endIndex: page.last, strokeWidth: 14, color: "#30FFFFFF"},
            {startIndex: 0, endIndex: page.last, strokeWidth: 8, color: "#2B2B30"},
            {startIndex: 0, endIndex: page.last, strokeWidth: 2, color: "#FFFFFF"},
            {startIndex: 10, endIndex: 35, strokeWidth: 3, color: "#613BBF"},
            {startIndex: 90, endIndex: 120, strokeWidth: 3, color: "#00FF15"}
        ]]
        highlightIndex: 60
    }

    Column {
        x: 480
        y: 20
        spacing: 20
        Repeater {
            model: [0, 90]
            Rectangle {
                width: 460
                height: 290
                color: "#121212"
                EnhancedTrackMapPainter {
                    anchors.fill: parent
                    trackPoints: page.spa.outline
                    lapPaths: [page.spa.outline, page.besideLap]
                    lapColors: ["#FFFFFF"]
                    trackDefinition: page.spa
                    zoomFocus: page.spa.outline.point(modelData)
                    highlightIndex: modelData + 3
                }
            }
        }
    }
}
