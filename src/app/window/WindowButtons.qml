import QtQuick
import Halvex.Window

// Minimise, maximise or restore, and close, each the size of a system
// caption button. The actions are the WindowControls object's.
Row {
    id: buttons

    property QtObject controls: null
    readonly property bool maximized: controls ? controls.maximized : false

    WindowButton {
        kind: "minimize"
        height: buttons.height
        onClicked: if (buttons.controls) buttons.controls.minimize()
    }
    WindowButton {
        kind: buttons.maximized ? "restore" : "maximize"
        height: buttons.height
        onClicked: if (buttons.controls) buttons.controls.toggleMaximize()
    }
    WindowButton {
        kind: "close"
        height: buttons.height
        onClicked: if (buttons.controls) buttons.controls.close()
    }
}
