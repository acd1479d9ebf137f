import QtQuick
import Halvex.Theme

// One card of the built-in face: a rounded box filled with the palette's
// background and bordered with its secondary surface, a small label above
// (or below) a large value that fills the card's width.
Rectangle {
    id: card

    property real scale_: 1
    property string label
    property string value
    property color valueColor: "white"
    property bool labelBelow: false
    property real valueSize: 26

    radius: 8 * scale_
    color: "#1D1D1D"
    border.color: "#E0E0E0"
    border.width: Math.max(1, scale_)

    Column {
        anchors.centerIn: parent
        width: parent.width - 12 * card.scale_
        spacing: 2 * card.scale_

        Text {
            visible: !card.labelBelow && card.label !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.label
            color: "#E0E0E0"
            font.family: Theme.faceNotoSans
            font.pixelSize: 11 * card.scale_
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.value
            color: card.valueColor
            font.family: Theme.faceReadexPro
            font.pixelSize: card.valueSize * card.scale_
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
        }
        Text {
            visible: card.labelBelow && card.label !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.label
            color: "#E0E0E0"
            font.family: Theme.faceNotoSans
            font.pixelSize: 11 * card.scale_
            elide: Text.ElideRight
        }
    }
}
