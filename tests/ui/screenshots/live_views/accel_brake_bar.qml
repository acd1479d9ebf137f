import QtQuick
import Halvex.LiveViews

// The pedal bar on 200 px: throttle 0.6 with brake 0.6 (they overlap over
// 40 px, brake on top), both 0 (the bare track), full throttle, light
// throttle with heavy braking.
Rectangle {
    width: 280
    height: 200
    color: "#1D1D1D"

    Column {
        anchors.centerIn: parent
        spacing: 10
        Repeater {
            model: [[0.6, 0.6], [0, 0], [1, 0], [0.15, 0.8]]
            Column {
                spacing: 2
                Text {
                    text: "throttle " + modelData[0] + ", brake " + modelData[1]
                    color: "#A0FFFFFF"
                    font.pixelSize: 10
                }
                AccelBrakeBar {
                    barWidth: 200
                    throttleFraction: modelData[0]
                    brakeFraction: modelData[1]
                }
            }
        }
    }
}
