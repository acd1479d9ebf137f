import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The loading screen: the page frame with the loading indicator in the
// middle and, while the user's data is being prepared, "Syncing data..."
// under it. `topInset` is the title bar's height, kept clear above.
GradientScaffold {
    id: screen

    property bool showText: false
    property real topInset: 0
    property bool animate: true

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: screen.topInset / 2
        spacing: 20

        LoadingCircle {
            anchors.horizontalCenter: parent.horizontalCenter
            diameter: 50
            running: screen.animate
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: screen.showText
            textFormat: Text.PlainText
            text: qsTrId("loadingData")
            color: "white"
            font.family: Theme.faceNotoSans
            font.bold: true
            font.pixelSize: 18
        }
    }
}
