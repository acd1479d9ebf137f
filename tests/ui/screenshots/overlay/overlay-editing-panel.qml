import QtQuick
import Halvex.Overlay

// Editing mode's panel on its own: the exit with its note and the restore,
// where the translations are tightest.
Item {
    width: 260
    height: 150

    OverlayBackdrop {
        anchors.fill: parent
    }
    OverlayEditingPanel {
        anchors.centerIn: parent
    }
}
