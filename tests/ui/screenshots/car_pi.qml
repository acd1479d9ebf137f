import QtQuick
import Halvex.Widgets

// Class badges on their own, with and without the index, at scales 1 to 0.7.
Rectangle {
    width: 360
    height: 80
    color: "#121212"

    Row {
        anchors.centerIn: parent
        spacing: 12
        CarPI { carClass: "S"; classColor: Labels.classColor("S"); performanceIndex: "800"; showPerformanceIndex: true }
        CarPI { carClass: "X"; classColor: Labels.classColor("X"); performanceIndex: "999"; showPerformanceIndex: true; sizeScale: 0.9 }
        CarPI { carClass: "GT3"; classColor: Labels.classColor("GT3"); sizeScale: 0.8 }
        CarPI { carClass: "E"; classColor: Labels.classColor("E"); performanceIndex: "100"; showPerformanceIndex: true; sizeScale: 0.7 }
    }
}
