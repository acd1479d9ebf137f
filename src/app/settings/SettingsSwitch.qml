import QtQuick
import Halvex.Theme

// An on/off switch: a track in the accent colour when on, grey when off,
// and a white knob. A tap asks for the other state (toggled); the caller
// stores it and binds `checked` to what is stored.
Item {
    id: control

    property bool checked: false
    property bool animate: true

    signal toggled(bool on)

    implicitWidth: 46
    implicitHeight: 26
    opacity: enabled ? 1 : 0.4

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: control.checked ? Theme.accent : "#5A5A5A"
        Behavior on color {
            enabled: control.animate
            ColorAnimation { duration: 120 }
        }
    }
    Rectangle {
        width: parent.height - 6
        height: width
        radius: width / 2
        y: 3
        x: control.checked ? parent.width - width - 3 : 3
        color: "white"
        Behavior on x {
            enabled: control.animate
            NumberAnimation { duration: 120 }
        }
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -6
        cursorShape: Qt.PointingHandCursor
        onClicked: control.toggled(!control.checked)
    }
}
