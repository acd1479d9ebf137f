import QtQuick
import Halvex.Theme

// A settings page's button: filled in the accent colour (grey while
// disabled), or outlined.
Rectangle {
    id: button

    property string text: ""
    property bool filled: true

    signal clicked()

    implicitWidth: label.implicitWidth + 32
    implicitHeight: 44
    radius: 10
    color: !filled ? "transparent" : (enabled ? Theme.accent : "#4A4A4A")
    border.width: filled ? 0 : 1
    border.color: Qt.rgba(1, 1, 1, 0.5)

    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, button.width - 16)
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: button.text
        color: button.enabled ? "white" : "#9A9A9A"
        font.family: Theme.faceNotoSans
        font.pixelSize: 15
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: button.clicked()
    }
}
