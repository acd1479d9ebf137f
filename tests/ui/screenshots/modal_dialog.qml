import QtQuick
import Halvex.Navigation
import Halvex.Widgets

// A 1024 × 768 window presenting an editor with width factor 0.5 and height
// factor 0.75: a dialog inset by 76.8, 435.2 × 460.8, corners rounded.
Item {
    id: window
    width: 1024
    height: 768

    GradientScaffold {
        anchors.fill: parent
        Text { x: 24; y: 24; text: "Settings"; color: "white"; font.pixelSize: 28; font.weight: 700 }
    }

    Component {
        id: editor
        GradientScaffold {
            Column {
                anchors.centerIn: parent
                spacing: 12
                Text { text: "UDP target"; color: "white"; font.pixelSize: 22; font.weight: 700 }
                Text { text: "width factor 0.5, height factor 0.75"; color: "#B0FFFFFF"; font.pixelSize: 14 }
            }
        }
    }

    // Once the case is in its window.
    Component.onCompleted: Qt.callLater(() => {
        NavigationSupport.animate = false
        Navigation.showModal(window, editor, { widthFactor: 0.5, heightFactor: 0.75 })
    })
}
