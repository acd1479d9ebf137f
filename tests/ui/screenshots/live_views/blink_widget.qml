import QtQuick
import Halvex.LiveViews

// The blinking wrapper around a pit warning at three moments of its fade-in.
Rectangle {
    width: 480
    height: 90
    color: "#1D1D1D"

    Row {
        anchors.centerIn: parent
        spacing: 30
        Repeater {
            model: [0.2, 0.6, 1.0]
            Column {
                spacing: 6
                BlinkWidget {
                    running: false
                    opacity: modelData
                    Text {
                        text: "BOX THIS LAP"
                        color: "#F9172B"
                        font.pixelSize: 16
                        font.weight: 800
                    }
                }
                Text {
                    text: "opacity " + modelData
                    color: "#A0FFFFFF"
                    font.pixelSize: 10
                }
            }
        }
    }
}
