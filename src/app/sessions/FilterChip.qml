import QtQuick
import Halvex.Theme
import Halvex.Widgets

// One filter chip: inactive, a light grey outline with the label and a
// drop-down arrow; active, filled with the accent orange with a check mark
// before the label and no arrow.
Rectangle {
    id: chip

    property string label
    property bool active: false

    signal tapped()

    implicitWidth: content.implicitWidth + 20
    implicitHeight: 32
    radius: 6
    color: active ? "#FF4500" : "transparent"
    border.width: active ? 0 : 1
    border.color: "#E0E0E0"

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 4
        SvgBox {
            visible: chip.active
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: "qrc:/halvex/qml/Halvex/Settings/icons/check.svg"
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: chip.label
            color: "white"
            font.family: Theme.faceNotoSans
            font.pixelSize: 13
            font.weight: Font.Medium
        }
        SvgBox {
            visible: !chip.active
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            source: "qrc:/halvex/qml/Halvex/Sessions/icons/arrow_drop_down.svg"
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: chip.tapped()
    }
}
