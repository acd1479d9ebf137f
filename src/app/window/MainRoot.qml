import QtQuick
import Halvex.Navigation
import Halvex.Window

// The main window's root item: the first screen filling the window, the
// recording's prompts and the snackbars over it, the program's own title bar
// over its top (desktop mode only) and the resize edges of the frameless
// window. With a screen flow, the start's screens
// (StartScreens: loading, sign-in, username, then the home shell's place);
// without one, `firstScreen`.
Item {
    id: root

    property QtObject windowControls: null
    property bool showWindowsChrome: true
    property QtObject screenFlow: null
    property QtObject auth: null
    // The recording's session-type question and notices.
    property QtObject recordingPrompts: null
    // The window's snackbars (app/navigation/snackbar_host.h).
    property QtObject snackbars: null
    // The home shell once the user's data opens (StartScreens.homeScreen).
    property Component homeScreen: null
    // Where the screens start below the program's own title bar.
    readonly property real contentTop: showWindowsChrome ? titleBar.height : 0
    property Component firstScreen: FirstScreen {
        topInset: root.showWindowsChrome ? titleBar.height : 0
    }

    // A Loader is a focus scope: without its focus the screen's keys (the
    // home shell's Escape, the username field) never reach it.
    Loader {
        anchors.fill: parent
        focus: true
        sourceComponent: root.screenFlow ? startScreens : root.firstScreen
    }

    Component {
        id: startScreens
        StartScreens {
            flow: root.screenFlow
            auth: root.auth
            homeScreen: root.homeScreen
            topInset: root.showWindowsChrome ? titleBar.height : 0
        }
    }

    RecordingPrompts {
        anchors.fill: parent
        anchors.topMargin: root.showWindowsChrome ? titleBar.height : 0
        presenter: root.recordingPrompts
        visible: root.recordingPrompts !== null
    }

    SnackbarLayer {
        anchors.fill: parent
        anchors.topMargin: root.contentTop
        host: root.snackbars
        visible: root.snackbars !== null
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
