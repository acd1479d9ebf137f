import QtQuick
import Halvex.Widgets

// One indicator of diameter 50 at moments of its first cycle ("M"), one at
// the second cycle ("H"), and the smaller sizes used elsewhere.
Rectangle {
    width: 560
    height: 150
    color: "#121212"

    Row {
        anchors.centerIn: parent
        spacing: 26
        Repeater {
            model: [0.0, 0.25, 0.49, 0.5, 0.75, 0.9]
            Column {
                spacing: 8
                LoadingCircle { running: false; progress: modelData; diameter: 50 }
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: "t " + modelData; color: "#A0FFFFFF"; font.pixelSize: 11 }
            }
        }
        Column {
            spacing: 8
            LoadingCircle { running: false; progress: 0.3; diameter: 36; entryIndex: 1 }
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "36, next"; color: "#A0FFFFFF"; font.pixelSize: 11 }
        }
    }
}
