import QtQuick
import Halvex.Overlay
import Halvex.Test.Overlay

// The real-time graph over a 4 s ramp (throttle rising, brake falling) with
// the clutch at 40 and the wheel a quarter turned; below it editing mode's
// full bars.
Item {
    width: 360 + 40
    height: 2 * 100 + 3 * 20

    OverlayBackdrop {
        anchors.fill: parent
    }
    OverlayFixture {
        id: live
    }
    OverlayFixture {
        id: editing

        editing: true
    }
    TelemetryGraphPanel {
        id: ramp

        x: 20
        y: 20
    }
    TelemetryGraphPanel {
        id: full

        x: 20
        y: 140
    }
    Component.onCompleted: {
        live.applyState({clutch: 40, steering: 63.5});
        live.feedGraphRamp(4);
        ramp.overlay = live.overlay;
        live.overlay.panels.graph.rebuild();
        full.overlay = editing.overlay;
    }
}
