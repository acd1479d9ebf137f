import QtQuick
import Halvex.Theme
import Halvex.Widgets

// A small square button with a white icon on a tinted ground, and a hint
// (`toolTip`) shown above it while the pointer rests on it. Not `active`,
// it is dimmed and takes no taps, but still shows its hint.
Rectangle {
    id: button

    property string icon: ""
    property color tint: Theme.accent
    property string toolTip: ""
    property bool active: true

    signal clicked()

    implicitWidth: 32
    implicitHeight: 32
    radius: 8
    color: Qt.rgba(tint.r, tint.g, tint.b, area.containsMouse && active ? 0.34 : 0.22)

    SvgBox {
        anchors.centerIn: parent
        opacity: button.active ? 1 : 0.35
        width: 16
        height: 16
        source: button.icon !== "" ? "qrc:/halvex/qml/Halvex/InputBindings/icons/" + button.icon + ".svg" : ""
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: button.active ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (button.active) button.clicked()
    }
    // The hint, over everything beside the button.
    Rectangle {
        visible: area.containsMouse && button.toolTip !== ""
        z: 10
        anchors.bottom: parent.top
        anchors.bottomMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        width: hint.implicitWidth + 16
        height: hint.implicitHeight + 10
        radius: 6
        color: "#111111"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.14)
        Text {
            id: hint
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: button.toolTip
            color: "white"
            font.family: Theme.faceNotoSans
            font.pixelSize: 12
        }
    }
}
