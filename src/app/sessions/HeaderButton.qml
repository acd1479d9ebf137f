import QtQuick
import Halvex.Widgets

// A round icon button of the sessions list's header.
Rectangle {
    id: button

    property url icon
    property color tint: "transparent"

    signal clicked()

    width: 40
    height: 40
    radius: 20
    color: area.containsMouse ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
    opacity: enabled ? 1 : 0.4

    SvgBox {
        anchors.centerIn: parent
        width: 22
        height: 22
        source: button.icon
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
