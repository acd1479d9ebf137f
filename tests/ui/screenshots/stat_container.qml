import QtQuick
import Halvex.Widgets

// Statistics cards: a rise, a fall, no change, and a long value scaled to fit.
Rectangle {
    width: 500
    height: 330
    color: "#1B1B24"

    Grid {
        anchors.fill: parent
        anchors.margins: 10
        columns: 2
        spacing: 10
        StatContainer { width: 235; label: "Cars Driven"; value: "7"; changeShown: true; rise: true; changeText: "40.0%" }
        StatContainer { width: 235; label: "Tracks Driven"; value: "3"; changeShown: true; rise: false; changeText: "25.0%" }
        StatContainer { width: 235; label: "Laps Driven"; value: "0" }
        StatContainer { width: 235; label: "Time on Track"; value: "1w 1d 2h 26min"; changeShown: true; rise: true; changeText: "12.3%" }
    }
}
