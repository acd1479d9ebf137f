import QtQuick
import Halvex.Widgets

// Cards of radius 10 and 22 on the page gradient.
GradientScaffold {
    width: 520
    height: 200

    Row {
        anchors.centerIn: parent
        spacing: 24

        GradientCard {
            radius: 10
            padding: 16
            Column {
                spacing: 6
                Text { text: "Best lap"; color: "#B0FFFFFF"; font.pixelSize: 13 }
                Text { text: "01:32.417"; color: "white"; font.pixelSize: 26; font.weight: 700 }
            }
        }
        GradientCard {
            radius: 22
            padding: 20
            width: 220
            height: 120
            Text { text: "Radius 22"; color: "white"; font.pixelSize: 16 }
        }
    }
}
