import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The progress indicator: a black disc with a letter that changes every
// 2-second cycle and a ring that grows and shrinks around it. It animates
// while visible; `running: false` with a fixed `progress` draws one moment.
Item {
    id: indicator

    property real diameter: 50
    property bool running: true
    property alias progress: frame.progress
    property alias entryIndex: frame.entryIndex

    implicitWidth: frame.discSide
    implicitHeight: frame.discSide

    LoadingCircleState {
        id: frame
        diameter: indicator.diameter
    }

    NumberAnimation {
        id: cycle
        target: frame
        property: "progress"
        from: 0
        to: 1
        duration: 2000
        running: indicator.running && indicator.visible
        onFinished: {
            frame.advance()
            cycle.restart()
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: frame.discSide
        height: frame.discSide
        radius: 100
        color: "black"
    }
    Text {
        anchors.centerIn: parent
        text: frame.letter
        color: frame.color
        font.family: Theme.faceNotoSans
        font.pixelSize: 16
        font.weight: 900
    }

    component Layer: Arc {
        required property var arcLayer
        anchors.centerIn: parent
        width: frame.arcSide
        height: frame.arcSide
        visible: arcLayer.visible
        color: arcLayer.color
        sweepAngle: arcLayer.sweep
        strokeWidth: frame.strokeWidth
        // Turning a layer about its centre moves where its arc starts; drawn
        // that way the arc stays crisp where a rotated item would not.
        startAngle: frame.startAngle + arcLayer.rotation
    }
    Layer { arcLayer: frame.trail }
    Layer { arcLayer: frame.shadow }
    Layer { arcLayer: frame.growing }
    Layer { arcLayer: frame.shrinking }
}
