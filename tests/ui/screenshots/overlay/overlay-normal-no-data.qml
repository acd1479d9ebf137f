import QtQuick
import Halvex.Overlay
import Halvex.Test.Overlay

// The normal overlay before any telemetry: only the almost empty layer, so
// the backdrop shows through untouched.
Item {
    width: 1920
    height: 1080

    OverlayBackdrop {
        anchors.fill: parent
    }
    OverlayFixture {
        id: fixture
    }
    MainOverlay {
        anchors.fill: parent
        overlay: fixture.overlay
    }
}
