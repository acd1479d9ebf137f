import QtQuick
import Halvex.Window

// The main window's title bar at two widths, and the caption buttons in
// their three states: normal, under the mouse, pressed.
Column {
    width: 720
    spacing: 12
    padding: 12

    HXTitleBar { width: 696 }
    HXTitleBar { width: 420 }

    component States: Row {
        required property string kind
        spacing: 8
        WindowButton { kind: parent.kind }
        WindowButton { kind: parent.kind; hovered: true }
        WindowButton { kind: parent.kind; pressed: true }
    }
    Row {
        spacing: 24
        States { kind: "minimize" }
        States { kind: "maximize" }
        States { kind: "restore" }
        States { kind: "close" }
    }
}
