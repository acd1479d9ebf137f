import QtQuick
import Halvex.Theme
import Halvex.Widgets

// One statistics row: the icon at the left, the label (at most two lines),
// and at the right the change against the period before and the value in
// large bold type.
Item {
    id: tile

    property url icon
    property string label
    property string value
    property bool changeShown: false
    property bool rise: false
    property string changeText

    implicitWidth: 360
    implicitHeight: Math.max(56, labelText.implicitHeight + 20)

    SvgBox {
        id: glyph
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        source: tile.icon
    }
    Text {
        id: labelText
        anchors.left: glyph.right
        anchors.leftMargin: 14
        anchors.right: figures.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: tile.label
        color: "white"
        font.family: Theme.faceNotoSans
        font.pixelSize: 15
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Row {
        id: figures
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        StatChange {
            anchors.verticalCenter: parent.verticalCenter
            shown: tile.changeShown
            rise: tile.rise
            text: tile.changeText
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: tile.value
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 22
            font.weight: Font.Bold
            maximumLineCount: 1
        }
    }
}
