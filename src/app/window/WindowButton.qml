import QtQuick
import Halvex.Widgets

// One caption button: a white icon on a background that follows the mouse
// (transparent, then the hover colour, then the pressed colour).
Item {
    id: button

    // "minimize", "maximize", "restore" or "close".
    property string kind: "minimize"
    property color hoverColor: kind === "close" ? "#F44336" : "#2E2A2A"
    property color pressedColor: kind === "close" ? "#FF5252" : "#8D8D8D"
    property bool hovered: mouse.containsMouse
    property bool pressed: mouse.pressed
    signal clicked

    implicitWidth: 46
    implicitHeight: 31

    Rectangle {
        anchors.fill: parent
        color: button.pressed ? button.pressedColor : button.hovered ? button.hoverColor : "transparent"
    }
    SvgBox {
        anchors.centerIn: parent
        width: 10
        height: 10
        crop: false
        source: "qrc:/halvex/qml/Halvex/Window/icons/" + button.kind + ".svg"
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
