import QtQuick
import Halvex.LiveViews

// The sliding app bar: shown, half way in, and hidden (the page keeps its
// height; the content below does not move up).
Row {
    width: 900
    height: 160
    spacing: 0

    Repeater {
        model: [
            {shown: true, value: 0, label: "shown"},
            {shown: true, value: 0.5, label: "sliding in, half way"},
            {shown: false, value: 1, label: "hidden"}
        ]
        Rectangle {
            width: 300
            height: 160
            color: "#1D1D1D"
            clip: true
            Column {
                width: parent.width
                SlidingAppBar {
                    width: parent.width
                    animate: false
                    shown: modelData.shown
                    value: modelData.value
                    Rectangle {
                        width: 300
                        height: 56
                        color: "#333333"
                        Text {
                            anchors.centerIn: parent
                            text: "Dashboard"
                            color: "white"
                            font.pixelSize: 16
                        }
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 40
                    color: "#FF4500"
                    Text {
                        anchors.centerIn: parent
                        text: "page content"
                        color: "white"
                        font.pixelSize: 12
                    }
                }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 12
                text: modelData.label
                color: "#A0FFFFFF"
                font.pixelSize: 11
            }
        }
    }
}
