import QtQuick
import Halvex.LiveViews

// The status dot, green and red, at size 1 and 0.7 (the home menu's), at
// moments 0, 0.3 and 0.8 of its period.
Rectangle {
    width: 420
    height: 130
    color: "#121212"

    Grid {
        anchors.centerIn: parent
        columns: 6
        columnSpacing: 30
        rowSpacing: 16
        Repeater {
            model: [
                {c: "#00FF15", s: 1, t: 0.0}, {c: "#00FF15", s: 1, t: 0.3}, {c: "#00FF15", s: 1, t: 0.8},
                {c: "#F9172B", s: 1, t: 0.0}, {c: "#F9172B", s: 1, t: 0.3}, {c: "#F9172B", s: 1, t: 0.8},
                {c: "#00FF15", s: 0.7, t: 0.0}, {c: "#00FF15", s: 0.7, t: 0.3}, {c: "#00FF15", s: 0.7, t: 0.8},
                {c: "#F9172B", s: 0.7, t: 0.0}, {c: "#F9172B", s: 0.7, t: 0.3}, {c: "#F9172B", s: 0.7, t: 0.8}
            ]
            Column {
                spacing: 6
                Item {
                    width: 36
                    height: 24
                    LiveStatus {
                        anchors.centerIn: parent
                        running: false
                        color: modelData.c
                        size: modelData.s
                        progress: modelData.t
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: modelData.s + " t " + modelData.t
                    color: "#A0FFFFFF"
                    font.pixelSize: 10
                }
            }
        }
    }
}
