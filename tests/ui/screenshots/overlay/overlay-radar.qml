import QtQuick
import Halvex.Overlay
import Halvex.Test.Overlay

// The radar: editing mode's four sample cars, and a Project Motor Racing
// neighbour 6 m ahead and to the right with its cone and one at 11.5 m
// beside the player (a cone, no marker).
Item {
    width: 2 * 200 + 3 * 20
    height: 240

    OverlayBackdrop {
        anchors.fill: parent
    }
    OverlayFixture {
        id: editing

        editing: true
    }
    OverlayFixture {
        id: live
    }
    RadarPanel {
        id: samples

        x: 20
        y: 20
        animate: false
    }
    RadarPanel {
        id: neighbour

        x: 240
        y: 20
        animate: false
    }
    Component.onCompleted: {
        samples.overlay = editing.overlay;
        live.applyState({game: 3, radar: [{x: 0, y: 0, isPlayer: true}, {x: 3.6, y: 4.8, heading: 0.3},
                                          {x: -11.5, y: 0}]});
        neighbour.overlay = live.overlay;
        live.overlay.panels.radar.rebuild();
    }
}
