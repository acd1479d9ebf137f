import QtQuick
import Halvex.Window

// The update-required page in a window of the start size, under the title
// bar, and in a narrow window where the notice wraps.
Row {
    width: 1024 + 420
    height: 768

    Item {
        width: 1024
        height: 768
        UpdateRequiredPage {
            anchors.fill: parent
            topInset: bar.height
        }
        HXTitleBar {
            id: bar
            anchors.left: parent.left
            anchors.right: parent.right
        }
    }
    Item {
        width: 420
        height: 768
        UpdateRequiredPage {
            anchors.fill: parent
            topInset: narrowBar.height
        }
        HXTitleBar {
            id: narrowBar
            anchors.left: parent.left
            anchors.right: parent.right
        }
    }
}
