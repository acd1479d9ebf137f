import QtQuick
import Halvex.Theme

// A chart legend entry: a dot of the series' colour and its label.
Row {
    id: legend

    property color color: "white"
    property string label

    spacing: 8

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 10
        height: 10
        radius: 5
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
