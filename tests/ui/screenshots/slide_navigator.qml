import QtQuick
import QtQuick.Templates as T
import Halvex.Navigation
import Halvex.Widgets
import Halvex.Theme

// A rail with its own navigator: the detail page opened from the sessions
// list stays inside the rail's page area.
Item {
    width: 800
    height: 480

    Rectangle {
        id: rail
        width: 80
        height: parent.height
        color: "#0B0A0A"
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            spacing: 24
            Repeater {
                model: 4
                Rectangle { width: 40; height: 40; radius: 12; color: index === 1 ? "#FF4500" : "#30FFFFFF" }
            }
        }
    }

    SlideNavigator {
        id: destination
        x: rail.width
        width: parent.width - rail.width
        height: parent.height
        initialItem: GradientScaffold {
            Text { x: 24; y: 24; text: "Sessions"; color: "white"; font.pixelSize: 28; font.weight: 700 }
        }
    }

    Component {
        id: details
        GradientScaffold {
            gradientStops: Theme.coolPageGradient
            Text { x: 24; y: 24; text: "Session details"; color: "white"; font.pixelSize: 28; font.weight: 700 }
        }
    }

    Component.onCompleted: destination.push(details, {}, T.StackView.Immediate)
}
