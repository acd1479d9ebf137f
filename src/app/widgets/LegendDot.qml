import QtQuick
import Halvex.Theme

// A chart legend entry: a dot (or a small rounded square) of the series'
// colour and its label.
Row {
    id: legend

    property color color: "white"
    property string label
    property bool square: false

    spacing: 8

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 10
        height: 10
        radius: legend.square ? 2 : 5
        color: legend.color
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: legend.label
        color: "white"
        font.family: Theme.faceNotoSans
        font.pixelSize: 12
        font.weight: 500
    }
}
