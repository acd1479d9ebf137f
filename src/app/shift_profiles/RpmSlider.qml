import QtQuick
import Halvex.Theme

// A continuous slider: a track filled in the accent colour up to the value
// and a round thumb. A value outside from..to stands at the nearer end; each
// move reports the position at once (moved).
Item {
    id: slider

    property real from: 0
    property real to: 100
    property real value: 0

    signal moved(real value)

    readonly property real span: to > from ? to - from : 1
    readonly property real share: Math.max(0, Math.min(1, (value - from) / span))

    implicitHeight: 32

    Rectangle {
        id: track
        x: 10
        width: parent.width - 20
        height: 4
        radius: 2
        anchors.verticalCenter: parent.verticalCenter
        color: Qt.rgba(1, 1, 1, 0.18)
        Rectangle {
            width: parent.width * slider.share
            height: parent.height
            radius: 2
            color: Theme.accent
        }
    }
    Rectangle {
        x: track.x + track.width * slider.share - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        radius: 10
        color: "white"
    }
    MouseArea {
        anchors.fill: parent
        preventStealing: true
        function report(mouseX) {
            const share = Math.max(0, Math.min(1, (mouseX - track.x) / track.width))
            slider.moved(slider.from + share * slider.span)
        }
        onPressed: (mouse) => report(mouse.x)
        onPositionChanged: (mouse) => { if (pressed) report(mouse.x) }
    }
}
