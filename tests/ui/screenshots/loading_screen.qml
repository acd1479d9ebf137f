import QtQuick
import Halvex.Window

// The loading screen in the window under the title bar: while the program
// starts (no text) and while the user's data is prepared ("Syncing data...").
Row {
    width: 1280
    height: 480
    // Panels side by side, each at its own size: the all-languages runs keep
    // the case's size.
    readonly property bool panels: true
    spacing: 0

    Repeater {
        model: [false, true]
        Item {
            width: 640
            height: 480
            LoadingData {
                anchors.fill: parent
                showText: modelData
                animate: false
                topInset: bar.height
            }
            HXTitleBar {
                id: bar
                anchors.left: parent.left
                anchors.right: parent.right
            }
        }
    }
}
