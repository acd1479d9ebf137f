import QtQuick
import Halvex.Window

// The sign-in screen in a window of the start size, under the title bar.
Item {
    width: 1024
    height: 768

    AuthScreen {
        anchors.fill: parent
        topInset: bar.height
    }
    HXTitleBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
    }
}
