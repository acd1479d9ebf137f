import QtQuick
import Halvex.Overlay
import Halvex.Test.Overlay

// The accelerometer after its first rebuild at accelerationZ 25 and
// accelerationX -100 (the dot pinned right, readouts 0.06 and 0.26), and
// after 60 rebuilds at 12 and 20.
Item {
    width: 2 * 235 + 3 * 20
    height: 275

    OverlayBackdrop {
        anchors.fill: parent
    }
    OverlayFixture {
        id: first
    }
    OverlayFixture {
        id: settled
    }
    AccelerometerPanel {
        id: firstPanel

        x: 20
        y: 20
    }
    AccelerometerPanel {
        id: settledPanel

        x: 275
        y: 20
    }
    Component.onCompleted: {
        first.applyState({accelerationZ: 25, accelerationX: -100});
        firstPanel.overlay = first.overlay;
        settled.applyState({accelerationZ: 12, accelerationX: 20});
        settledPanel.overlay = settled.overlay;
        for (let i = 0; i < 60; ++i)
            settled.overlay.panels.accelerometer.rebuild();
    }
}
