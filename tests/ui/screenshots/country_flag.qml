import QtQuick
import Halvex.Widgets

// Flags by alpha-3 and alpha-2 code and in lower case, a code that matches no
// country and a country whose flag does not ship.
Rectangle {
    width: 430
    height: 90
    color: "#121212"

    Row {
        anchors.centerIn: parent
        spacing: 12
        Repeater {
            model: ["GBR", "JPN", "de", "MCO", "XYZ", "NOR"]
            Column {
                spacing: 6
                CountryFlag { code: modelData }
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: modelData; color: "#A0FFFFFF"; font.pixelSize: 11 }
            }
        }
    }
}
