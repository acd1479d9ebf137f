import QtQuick
import Halvex.Widgets

Rectangle {
    width: 360
    height: 48
    color: "#121212"

    Row {
        anchors.centerIn: parent
        spacing: 20
        LegendDot { color: "#FF4500"; label: "Throttle" }
        LegendDot { color: "#1E90FF"; label: "Brake" }
        LegendDot { color: "#B3EC65"; label: "Speed" }
    }
}
