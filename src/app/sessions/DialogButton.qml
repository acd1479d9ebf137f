import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The dialogs' wide confirm button: its text, or a small loading circle
// while `busy` (then it cannot be pressed).
Rectangle {
    id: button

    property string text
    property bool busy: false
    property bool animate: true
    signal clicked()

    height: 48
    radius: 10
    color: area.pressed ? Qt.darker(Theme.accent, 1.2) : Theme.accent
    opacity: busy ? 0.8 : 1
    Text {
        anchors.centerIn: parent
        visible: !button.busy
        textFormat: Text.PlainText
        text: button.text
        color: "white"
        font.family: Theme.faceReadexPro
        font.pixelSize: 16
        font.weight: Font.DemiBold
    }
    LoadingCircle {
        visible: button.busy
        running: visible && button.animate
        anchors.centerIn: parent
        diameter: 22
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !button.busy
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
