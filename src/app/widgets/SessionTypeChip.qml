import QtQuick
import Halvex.Theme
import Halvex.Widgets

// A session's type in upper case on its colour.
Rectangle {
    id: chip

    property int sessionType: SessionType.Race
    property real sizeScale: 1
    property real horizontalPadding: 8
    property real verticalPadding: 2

    function getSessionName() {
        return Labels.sessionTypeName(sessionType)
    }
    function getSessionColor() {
        return Labels.sessionTypeColor(sessionType)
    }

    implicitWidth: label.implicitWidth + 2 * horizontalPadding
    implicitHeight: label.implicitHeight + 2 * verticalPadding
    radius: 15
    color: Labels.sessionTypeColor(sessionType)

    Text {
        id: label
        anchors.centerIn: parent
        text: Labels.sessionTypeChipText(chip.sessionType)
        color: "white"
        font.family: Theme.faceNotoSans
        font.pixelSize: 10 * chip.sizeScale
        font.weight: 600
    }
}
