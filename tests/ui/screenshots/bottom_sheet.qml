import QtQuick
import Halvex.Navigation
import Halvex.Widgets
import Halvex.Theme

// A window whose shorter side is 560 presents the same page as a bottom
// sheet as tall as the page, the factors ignored.
Item {
    id: window
    width: 800
    height: 560

    GradientScaffold {
        anchors.fill: parent
        Text { x: 24; y: 24; text: "Recording"; color: "white"; font.pixelSize: 28; font.weight: 700 }
    }

    Component {
        id: picker
        GradientScaffold {
            implicitHeight: 260
            gradientStops: Theme.coolPageGradient
            Column {
                anchors.centerIn: parent
                spacing: 12
                Text { text: "Session type"; color: "white"; font.pixelSize: 22; font.weight: 700 }
                Row {
                    spacing: 8
                    SessionTypeChip { sessionType: SessionType.Race }
                    SessionTypeChip { sessionType: SessionType.Practice }
                    SessionTypeChip { sessionType: SessionType.Qualy }
                }
            }
        }
    }

    // Once the case is in its window.
    Component.onCompleted: Qt.callLater(() => {
        NavigationSupport.animate = false
        Navigation.showModal(window, picker, { widthFactor: 0.5 })
    })
}
