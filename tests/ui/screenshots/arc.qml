import QtQuick
import Halvex.Widgets

// Arcs from 12 o'clock: a quarter, three quarters, a dot, counter-clockwise,
// and one in a wide box (drawn in the centred square).
Rectangle {
    width: 420
    height: 100
    color: "#121212"

    Row {
        anchors.centerIn: parent
        spacing: 24
        Arc { width: 50; height: 50; color: "#FF4500"; strokeWidth: 8; startAngle: -Math.PI / 2; sweepAngle: Math.PI / 2 }
        Arc { width: 50; height: 50; color: "#1E90FF"; strokeWidth: 8; startAngle: -Math.PI / 2; sweepAngle: 1.5 * Math.PI }
        Arc { width: 50; height: 50; color: "#B3EC65"; strokeWidth: 8; startAngle: -Math.PI / 2; sweepAngle: 0.0012566 }
        Arc { width: 50; height: 50; color: "#C293E9"; strokeWidth: 8; startAngle: -Math.PI / 2; sweepAngle: -Math.PI }
        Rectangle {
            width: 110; height: 50; color: "transparent"; border.color: "#40FFFFFF"
            Arc { anchors.fill: parent; color: "white"; strokeWidth: 4; startAngle: 0; sweepAngle: 2 * Math.PI - 0.3 }
        }
    }
}
