import QtQuick
import Halvex.Theme
import Halvex.Widgets

// One provider's sign-in button: its colour, its mark and its label.
Rectangle {
    id: button

    property string label
    property url mark
    property color labelColor: "white"
    signal clicked

    implicitHeight: 52
    radius: 10
    opacity: area.pressed ? 0.85 : 1
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.12)

    Row {
        anchors.centerIn: parent
        spacing: 12

        SvgBox {
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            crop: false
            source: button.mark
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: button.label
            color: button.labelColor
            font.family: Theme.faceReadexPro
            font.weight: Font.Medium
            font.pixelSize: 16
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
