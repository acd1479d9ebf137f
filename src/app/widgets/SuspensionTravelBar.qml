import QtQuick
import Halvex.Theme

// One wheel's suspension travel, normalised (0 = fully stretched, 1 = fully
// compressed): the label, a white track filled dark to `average` of its
// inner width with the average beside it, and the smallest and largest
// travel under it. The fill takes the average as it is, kept inside the
// track.
Column {
    id: bar

    property string label
    property real average: 0
    property real min: 0
    property real max: 0

    spacing: 6

    component Word: Text {
        textFormat: Text.PlainText
        color: "#9E9E9E"
        font.family: Theme.faceNotoSans
        font.pixelSize: 12
    }
    component Figure: Text {
        textFormat: Text.PlainText
        color: "white"
        font.family: Theme.faceReadexPro
        font.pixelSize: 12
        font.weight: Font.Bold
    }

    function two(value) {
        return isFinite(value) ? Number(value).toFixed(2) : "--"
    }

    Text {
        width: parent.width
        textFormat: Text.PlainText
        text: bar.label
        color: "white"
        font.family: Theme.faceNotoSans
        font.pixelSize: 13
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Row {
        width: parent.width
        spacing: 10
        Rectangle {
            id: track
            width: parent.width - averageRow.width - parent.spacing
            height: 22
            radius: 4
            color: "white"
            Rectangle {
                x: 2
                y: 2
                height: parent.height - 4
                width: (parent.width - 4) * Math.max(0, Math.min(1, isFinite(bar.average) ? bar.average : 0))
                radius: 3
                color: "#2E2A2A"
            }
        }
        Row {
            id: averageRow
            anchors.verticalCenter: track.verticalCenter
            Text {
                textFormat: Text.PlainText
                text: bar.two(bar.average)
                color: "white"
                font.family: Theme.faceReadexPro
                font.pixelSize: 14
                font.weight: Font.Bold
            }
            Text {
                textFormat: Text.PlainText
                text: " avg"
                color: Theme.accent
                font.family: Theme.faceNotoSans
                font.pixelSize: 13
            }
        }
    }
    Row {
        spacing: 4
        Word { text: "Min." }
        Figure { text: bar.two(bar.min) }
        Item { width: 12; height: 1 }
        Word { text: "Max." }
        Figure { text: bar.two(bar.max) }
    }
}
