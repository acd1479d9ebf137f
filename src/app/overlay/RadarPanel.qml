import QtQuick
import Halvex.Overlay

// The radar panel at its design size (200 x 200): the round radar of the
// cars within 12 m, growing and fading in (500 ms, ease in and out) when a
// car comes that close and shrinking and fading out when the last one goes.
Item {
    id: radar

    property QtObject panel: null
    property QtObject overlay: null
    // OverlayRadarPresenter; the frame's unless given.
    property QtObject presenter: overlay && overlay.panels ? overlay.panels.radar : null
    // Off for the screenshot cases.
    property bool animate: true

    readonly property bool shown: presenter ? presenter.shown : false
    // The first build shows the radar as it is; later changes animate.
    property bool settled: false

    width: 200
    height: 200

    onPresenterChanged: {
        if (presenter) {
            presenter.rebuild();
            Qt.callLater(() => radar.settled = true);
        }
    }
    Connections {
        target: radar.panel
        function onRefreshed() {
            if (radar.presenter)
                radar.presenter.rebuild();
        }
    }

    Item {
        objectName: "radarDisc"
        anchors.fill: parent
        scale: radar.shown ? 1.0 : 0.9
        opacity: radar.shown ? 1.0 : 0.0

        Behavior on scale {
            enabled: radar.animate && radar.settled
            NumberAnimation { duration: 500; easing.type: Easing.InOutQuad }
        }
        Behavior on opacity {
            enabled: radar.animate && radar.settled
            NumberAnimation { duration: 500; easing.type: Easing.InOutQuad }
        }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "#B3000000"
            clip: true

            RadarPainter {
                id: painter

                objectName: "radarPainter"
                anchors.fill: parent
            }
            Binding {
                target: painter
                property: "vehicles"
                value: radar.presenter ? radar.presenter.vehicles : undefined
                when: radar.presenter !== null
            }
        }
    }
}
