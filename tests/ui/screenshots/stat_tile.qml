import QtQuick
import Halvex.Widgets

// Statistics rows: a rise, a fall, no change, and a long label on two lines.
Rectangle {
    width: 460
    height: 270
    color: "#1B1B24"

    Column {
        anchors.fill: parent
        anchors.margins: 10
        StatTile {
            width: parent.width
            icon: "qrc:/halvex/qml/Halvex/Stats/icons/flag.svg"
            label: "Race starts"
            value: "12"
            changeShown: true
            rise: true
            changeText: "50.0%"
        }
        StatTile {
            width: parent.width
            icon: "qrc:/halvex/qml/Halvex/Stats/icons/trophy.svg"
            label: "Wins"
            value: "4"
            changeShown: true
            rise: false
            changeText: "20.0%"
        }
        StatTile {
            width: parent.width
            icon: "qrc:/halvex/qml/Halvex/Stats/icons/percent.svg"
            label: "Win rate"
            value: "33.3%"
        }
        StatTile {
            width: parent.width
            icon: "qrc:/halvex/qml/Halvex/Stats/icons/distance.svg"
            label: "Total distance travelled over every counted race of the period"
            value: "1234.5km"
            changeShown: true
            rise: true
            changeText: "1250.0%"
        }
    }
}
