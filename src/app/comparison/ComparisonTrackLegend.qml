import QtQuick
import Halvex.Widgets

// One lap's legend chip above a comparison chart: a small rounded square in
// the lap's colour and "Lap N".
LegendDot {
    property int lapNumber: 0

    square: true
    label: qsTrId("compareLapsLapNumber").replace("@lapNumber", lapNumber)
}
