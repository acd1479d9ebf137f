import QtQuick
import Halvex.Overlay
import Halvex.Test.Overlay

// Editing mode on a 2560 x 1440 screen with an empty layout store: every
// panel at its default scaled by 4/3 (the menu 480 x 320 at 54.67, 1013.33).
Item {
    width: 2560
    height: 1440

    OverlayBackdrop {
        anchors.fill: parent
    }
    OverlayFixture {
        id: fixture

        editing: true
    }
    MainOverlay {
        anchors.fill: parent
        overlay: fixture.overlay
    }
}
