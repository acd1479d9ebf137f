import QtQuick
import Halvex.Overlay
import Halvex.Test.Overlay

// Editing mode on a 1920 x 1080 screen with an empty layout store: the ten
// panels at their reference rectangles, each with its three handles and its
// eye button, the radar switched off (dimmed, crossed-out eye), and the
// editing panel beneath them in the centre.
Item {
    width: 1920
    height: 1080

    OverlayBackdrop {
        anchors.fill: parent
    }
    OverlayFixture {
        id: fixture

        editing: true
        panelsOff: ["radarOverlay"]
    }
    MainOverlay {
        anchors.fill: parent
        overlay: fixture.overlay
    }
}
