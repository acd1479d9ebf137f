import QtQuick
import Halvex.Widgets

// A small round badge with an icon (the dialogs' close cross, the bin, the
// header's back arrow and ellipsis).
Rectangle {
    id: button

    property url icon
    property real iconRotation: 0
    property color tint: "white"
    signal clicked()

    width: 36
    height: 36
    radius: 18
    color: area.containsMouse ? Qt.rgba(1, 1, 1, 0.2) : Qt.rgba(1, 1, 1, 0.12)
    SvgBox {
        anchors.centerIn: parent
        width: 18
        height: 18
        rotation: button.iconRotation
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
