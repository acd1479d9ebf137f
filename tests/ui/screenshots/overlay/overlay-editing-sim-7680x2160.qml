import QtQuick
import Halvex.Overlay
import Halvex.Test.Overlay

// Editing mode with the simulated viewport 7680 x 2160 on a 1920 x 1080
// window: the panels laid out on 7680 x 2160 and the whole stack drawn at a
// quarter of that size in the window's top-left 1920 x 540.
Item {
    width: 1920
    height: 1080

    OverlayBackdrop {
        anchors.fill: parent
    }
    OverlayFixture {
        id: fixture

        editing: true
        simulatedWidth: 7680
        simulatedHeight: 2160
    }
    MainOverlay {
        anchors.fill: parent
        overlay: fixture.overlay
    }
}
