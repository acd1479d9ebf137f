import QtQuick
import Halvex.LiveViews

// A pulsing status dot in the caller's colour; size 1 is 20 across. It
// animates while visible; `running: false` with a fixed `progress` draws one
// moment of the 1.5 s period.
Item {
    id: status

    property color color: "#00FF15"
    property real size: 1
    property bool running: true
    property alias progress: painter.progress

    implicitWidth: painter.implicitWidth
    implicitHeight: painter.implicitHeight

    LiveStatusPainter {
        id: painter
        anchors.centerIn: parent
        width: implicitWidth
        height: implicitHeight
        color: status.color
        size: status.size
    }

    NumberAnimation {
        target: painter
        property: "progress"
        from: 0
        to: 1
        duration: 1500
        loops: Animation.Infinite
        running: status.running && status.visible
    }
}
