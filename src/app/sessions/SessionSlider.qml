import QtQuick
import Halvex.Theme

// A horizontal slider of one or two handles over `from` … `to`: the track,
// the selected part in the accent colour and round handles. Dragging or
// tapping reports the new values (moved) without changing them: the
// presenter answers with the values to show. `stops` > 0 draws a tick per
// step; a disabled slider is dimmed and takes no input.
Item {
    id: slider

    property real from: 0
    property real to: 1
    property real first: from  // the start handle (range) or the only one
    property real second: to   // the end handle of a range
    property bool range: false
    property int stops: 0
    property bool enabled: true

    signal moved(real first, real second)

    implicitHeight: 36
    opacity: enabled ? 1 : 0.4

    readonly property real span: Math.max(1e-9, to - from)
    function xOf(value) { return handle.width / 2 + (Math.min(Math.max(value, from), to) - from) / span * (width - handle.width) }
    function valueAt(x) { return from + Math.min(Math.max((x - handle.width / 2) / Math.max(1, width - handle.width), 0), 1) * span }

    Rectangle {
        id: track
        x: handle.width / 2
        width: parent.width - handle.width
        anchors.verticalCenter: parent.verticalCenter
        height: 4
        radius: 2
        color: Qt.rgba(1, 1, 1, 0.18)
    }
    Rectangle {
        x: slider.range ? slider.xOf(slider.first) : track.x
        width: (slider.range ? slider.xOf(slider.second) : slider.xOf(slider.first)) - x
        anchors.verticalCenter: parent.verticalCenter
        height: 4
        radius: 2
        color: Theme.accent
    }
    Repeater {
        model: slider.stops > 0 && slider.stops <= 100 ? slider.stops + 1 : 0
        Rectangle {
            x: slider.xOf(slider.from + index * slider.span / slider.stops) - 1
            anchors.verticalCenter: parent.verticalCenter
            width: 2
            height: 2
            color: Qt.rgba(1, 1, 1, 0.5)
        }
    }
    Rectangle {
        id: handle
        x: slider.xOf(slider.first) - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        radius: 10
        color: "white"
        border.color: Theme.accent
        border.width: 3
    }
    Rectangle {
        visible: slider.range
        x: slider.xOf(slider.second) - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        radius: 10
        color: "white"
        border.color: Theme.accent
        border.width: 3
    }
    MouseArea {
        anchors.fill: parent
        enabled: slider.enabled
        property bool dragsSecond: false
        function report(x) {
            const value = slider.valueAt(x)
            if (!slider.range)
                slider.moved(value, value)
            else if (dragsSecond)
                slider.moved(slider.first, value)
            else
                slider.moved(value, slider.second)
        }
        onPressed: (mouse) => {
            dragsSecond = slider.range && Math.abs(mouse.x - slider.xOf(slider.second))
                          < Math.abs(mouse.x - slider.xOf(slider.first))
            report(mouse.x)
        }
        onPositionChanged: (mouse) => report(mouse.x)
    }
}
