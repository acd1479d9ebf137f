import QtQuick

// One bar for the pedals: throttle in blue from the left, brake in red from
// the right, drawn over the throttle where they meet. The fractions are not
// clamped and nothing is clipped.
Item {
    id: bar

    property real throttleFraction
    property real brakeFraction
    property real barWidth: 100
    // The dashboard palette's container colour.
    property color containerColor: "#333333"

    implicitWidth: barWidth
    implicitHeight: 18

    Rectangle {
        objectName: "track"
        width: bar.barWidth
        height: 18
        radius: 20
        color: bar.containerColor
    }
    Rectangle {
        objectName: "throttle"
        width: bar.throttleFraction * bar.barWidth
        height: 18
        radius: 20
        color: "#0074D4"
        visible: width > 0
    }
    Rectangle {
        objectName: "brake"
        x: bar.barWidth - width
        width: bar.brakeFraction * bar.barWidth
        height: 18
        radius: 20
        color: "#F9172B"
        visible: width > 0
    }
}
