import QtQuick
import Halvex.Widgets

// Car labels: Forza Motorsport with its performance index, an unknown Forza
// ordinal, Project Motor Racing (its own name, no index), Le Mans Ultimate
// falling back to the reported name, an unknown class, F1 25 and scale 0.7.
Rectangle {
    width: 520
    height: 400
    color: "#121212"

    Column {
        x: 16; y: 16
        spacing: 14
        width: 488
        CarName { width: parent.width; gameId: GameId.ForzaMotorsport; carOrdinal: 3112; carClass: "A"; carPerformanceIndex: "700" }
        CarName { width: parent.width; gameId: GameId.ForzaMotorsport; carOrdinal: 987654321; carClass: "S"; carPerformanceIndex: "800" }
        CarName { width: parent.width; gameId: GameId.ProjectMotorRacing; carOrdinal: 12; carClass: "GT3"; carPerformanceIndex: "  Porsche 911 GT3 R  " }
        CarName { width: parent.width; gameId: GameId.Lmu; carOrdinal: 987654; carClass: "LMGT3"; carPerformanceIndex: " GT3 Car " }
        CarName { width: parent.width; gameId: GameId.Lmu; carOrdinal: 987654; carClass: "Hypercar?"; carPerformanceIndex: "" }
        CarName { width: parent.width; gameId: GameId.F125; carOrdinal: 1; carClass: "F1 Modern"; carPerformanceIndex: "" }
        CarName { width: parent.width; gameId: GameId.ForzaMotorsport; carOrdinal: 3112; carClass: "A"; carPerformanceIndex: "700"; sizeScale: 0.7 }
        CarName { width: 300; gameId: GameId.ForzaMotorsport; carOrdinal: 2258; carClass: "D"; carPerformanceIndex: "350" }
    }
}
