import QtQuick
import Halvex.Widgets
import Halvex.Theme

// Three page frames: without an app bar, with one the body stays below, and
// with one the body extends behind (the cool gradient).
Row {
    spacing: 12
    padding: 12

    component Bar: Rectangle {
        implicitHeight: 48
        color: "#40FF4500"
        Text { anchors.centerIn: parent; text: "App bar"; color: "white"; font.pixelSize: 16 }
    }

    GradientScaffold {
        width: 240; height: 320
        Text { anchors.centerIn: parent; text: "No app bar"; color: "white"; font.pixelSize: 16 }
    }
    GradientScaffold {
        width: 240; height: 320
        appBar: Bar {}
        Text { anchors.centerIn: parent; text: "Body below the bar"; color: "white"; font.pixelSize: 16 }
    }
    GradientScaffold {
        width: 240; height: 320
        gradientStops: Theme.coolPageGradient
        extendBodyBehindAppBar: true
        appBar: Bar {}
        Text { anchors.centerIn: parent; text: "Body behind the bar"; color: "white"; font.pixelSize: 16 }
    }
}
