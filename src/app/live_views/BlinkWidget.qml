import QtQuick

// Makes its content fade in again and again: from invisible to opaque over
// 800 ms, then invisible again. `running: false` keeps the opacity it is
// given.
Item {
    id: blink

    property bool running: true

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height

    NumberAnimation on opacity {
        from: 0
        to: 1
        duration: 800
        loops: Animation.Infinite
        running: blink.running && blink.visible
    }
}
