import QtQuick
import Halvex.Widgets

// A round close button.
Rectangle {
    id: button

    signal clicked()

    implicitWidth: 34
    implicitHeight: 34
    radius: width / 2
    color: area.containsMouse ? "#444444" : "#333333"

    SvgBox {
        anchors.centerIn: parent
        width: 16
        height: 16
        source: "qrc:/halvex/qml/Halvex/Settings/icons/close.svg"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
