import QtQuick
import Halvex.LiveViews

// Four tyres as the dashboard lays them out (left pair with the bar on its
// inner, right side; right pair with it on the left):
//  - top row: one car per wear band (0, 55, 70, 85 %), no temperature, travel
//    0.6;
//  - middle row: one car per temperature band (°C: 85 cold, 95 green, 110
//    amber, 118 red) at 30 % wear, travel 0.2, 0.5, 0.9 and 1.4 (clamped);
//  - bottom: a worn car without temperature or travel (bars full, in the
//    tyre colour), and the same at scale 1.5.
Rectangle {
    width: 620
    height: 460
    color: "#1D1D1D"

    component Car: Column {
        id: car
        property string label
        property real wear
        property var temp: undefined
        property var travels: [undefined, undefined, undefined, undefined]
        property real tyreScale: 1
        spacing: 6
        Grid {
            columns: 2
            columnSpacing: 14
            rowSpacing: 8
            Repeater {
                model: 4
                TyreWidget {
                    width: implicitWidth
                    height: implicitHeight
                    tyreScale: car.tyreScale
                    tireWear: car.wear
                    isLeft: index % 2 === 0
                    isCelsius: true
                    tireTemp: car.temp
                    suspensionTravel: car.travels[index]
                }
            }
        }
        Text {
            text: car.label
            color: "#A0FFFFFF"
            font.pixelSize: 10
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 20
        Row {
            spacing: 40
            Repeater {
                model: [0, 55, 70, 85]
                Car {
                    label: "wear " + modelData + " %"
                    wear: modelData
                    travels: [0.6, 0.6, 0.6, 0.6]
                }
            }
        }
        Row {
            spacing: 40
            Repeater {
                model: [85, 95, 110, 118]
                Car {
                    label: modelData + " °C"
                    wear: 30
                    temp: modelData
                    travels: [0.2, 0.5, 0.9, 1.4]
                }
            }
        }
        Row {
            spacing: 40
            Car {
                label: "wear 85 %, no temperature or travel"
                wear: 85
            }
            Car {
                label: "scale 1.5"
                wear: 20
                temp: 100
                tyreScale: 1.5
            }
        }
    }
}
