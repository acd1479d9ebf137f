import QtQuick
import Halvex.Theme

// The delta bar (500 x 40): ±1 s across the inner area, 250 px a second
// each side of the centre; slower a red bar left of the centre, faster a
// green one right of it, fading away from the centre; the centre line and
// the signed delta over it. Every value is OverlayTimingPresenter's
// `deltaBar`.
Rectangle {
    id: panel

    property QtObject overlay: null

    readonly property var v: overlay ? overlay.timing.deltaBar : ({})

    function stop(i) {
        return v.stops ? v.stops[i] : "transparent";
    }

    color: "#FF2E2A2A"
    radius: 12

    Rectangle {
        id: inner

        objectName: "inner"
        anchors.fill: parent
        anchors.margins: 2
        radius: 10
        color: "#F0141414"
        clip: true

        Rectangle {
            objectName: "bar"
            x: panel.v.barX || 0
            width: panel.v.barWidth || 0
            height: parent.height
            visible: width > 0
            // Opacity runs from the centre towards the bar's far end; the
            // five stops' colours are the presenter's, left to right.
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: panel.stop(0) }
                GradientStop { position: 0.3; color: panel.stop(1) }
                GradientStop { position: 0.5; color: panel.stop(2) }
                GradientStop { position: 0.7; color: panel.stop(3) }
                GradientStop { position: 1.0; color: panel.stop(4) }
            }
        }
        Rectangle {
            objectName: "centreLine"
            x: 249
            width: 2
            height: parent.height
            color: "#FFE0E0E0"
            opacity: 0.3
        }
        Text {
            objectName: "deltaText"
            anchors.centerIn: parent
            text: panel.v.text || ""
            color: "white"
            font.family: Theme.faceNotoSans
            font.pixelSize: 20
            font.bold: true
            textFormat: Text.PlainText
            style: Text.Raised
            styleColor: "#99000000"
        }
    }
}
