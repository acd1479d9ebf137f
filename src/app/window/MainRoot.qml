import QtQuick
import Halvex.Window

// The main window's root item: the first screen filling the window, the
// program's own title bar over its top (desktop mode only) and the resize
// edges of the frameless window. Later screens replace `firstScreen`.
Item {
    id: root

    property QtObject windowControls: null
    property bool showWindowsChrome: true
    property Component firstScreen: FirstScreen {
        topInset: root.showWindowsChrome ? titleBar.height : 0
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root.firstScreen
    }

    HXTitleBar {
        id: titleBar
        visible: root.showWindowsChrome
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        controls: root.windowControls
    }

    ResizeEdges {
        anchors.fill: parent
        visible: root.showWindowsChrome && !(root.windowControls && root.windowControls.maximized)
    }
}
