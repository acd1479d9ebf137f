import QtQuick
import Halvex.Widgets

// Rows separated by the default divider, then by a caller's grey.
Rectangle {
    width: 320
    height: 200
    color: "#121212"

    Column {
        x: 16; y: 16
        width: 288
        Repeater {
            model: ["Connection", "Preferences", "Backups"]
            Column {
                width: 288
                Text { height: 40; verticalAlignment: Text.AlignVCenter; text: modelData; color: "white"; font.pixelSize: 15 }
                ThinDivider {}
            }
        }
        Item { width: 1; height: 16 }
        ThinDivider { color: Qt.rgba(150 / 255, 150 / 255, 150 / 255, 1) }
    }
}
