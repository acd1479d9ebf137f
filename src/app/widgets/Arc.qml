import QtQuick
import Halvex.Widgets

// One arc on the circle inscribed in the square of side height centred in the
// box, from startAngle over sweepAngle (radians, 0 at 3 o'clock, positive
// clockwise), stroked with round ends. A sweep near zero shows a round dot.
// The stroke may reach past the box by half its width, as it is centred on
// the circle. A square Arc of side s is the "draw" form of the painter.
Item {
    id: arc

    property color color: "white"
    property real strokeWidth: 1
    property real sweepAngle: 0
    property real startAngle: 0

    readonly property real overhang: strokeWidth / 2 + 1

    ArcPainter {
        anchors.fill: parent
        anchors.margins: -arc.overhang
        inset: arc.overhang
        color: arc.color
        strokeWidth: arc.strokeWidth
        sweepAngle: arc.sweepAngle
        startAngle: arc.startAngle
    }
}
