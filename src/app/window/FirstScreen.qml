import QtQuick
import Halvex.Widgets

// The first screen while the program prepares itself: the page frame with
// the loading indicator in the middle. The sign-in flow replaces it.
GradientScaffold {
    id: screen

    property real topInset: 0

    LoadingCircle {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: screen.topInset / 2
        diameter: 50
    }
}
