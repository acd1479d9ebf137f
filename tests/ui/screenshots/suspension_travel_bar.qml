import QtQuick
import Halvex.Widgets

// Three wheels' travel: no samples (all 0.00), half compressed on average,
// and fully compressed.
Rectangle {
    width: 420
    height: 250
    color: "#121212"

    Column {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12
        SuspensionTravelBar { width: parent.width; label: "Front Left Suspension Travel" }
        SuspensionTravelBar { width: parent.width; label: "Front Right Suspension Travel"; average: 0.5; min: 0.27; max: 0.81 }
        SuspensionTravelBar { width: parent.width; label: "Rear Left Suspension Travel"; average: 1; min: 0.9; max: 1 }
    }
}
