import QtQuick
import Halvex.Charts
import Halvex.Test.Charts
import Halvex.Widgets

// Area fills:
//  - two laps' speed, as the comparison draws it: each line 1.2 wide over
//    the area below it, a vertical gradient of its colour from 22 % at the
//    plot's top to 4 % at its bottom; y from 0.9 × the lowest to 1.1 × the
//    highest speed, the grid and labels every fifth of it;
//  - the time delta between them: a grey line and the area between it and
//    0, red above and green below, cut where the line crosses 0, fading
//    towards it; only the zero line of the grid drawn; coloured "+0.3s"
//    labels; the second without samples at 15 s left open.
GradientScaffold {
    id: page
    width: 1280
    height: 730

    readonly property point speeds: ChartFixtures.extent("speed")
    readonly property real speedLow: Math.floor(0.9 * speeds.x)
    readonly property real speedHigh: Math.ceil(1.1 * speeds.y)
    readonly property point deltas: ChartFixtures.extent("delta")

    ChartFrame {
        id: frame
        keys: ["speed"]
    }
    ChartFrame {
        id: deltaFrame
        keys: ["delta"]
    }

    Column {
        x: 24
        y: 24
        width: page.width - 48
        spacing: 16

        ChartCard {
            width: parent.width
            title: qsTrId("dashboardSpeed")
            legend: [{color: "#0074D4", label: "Lap 7"}, {color: "#F5A40D", label: "Lap 9"}]
            bodyHeight: 240

            ScrollableChart {
                id: speed
                anchors.fill: parent
                chart: frame.chart("speed")
                domain: ChartFixtures.sampleCount() - 1
                plot.yMin: page.speedLow
                plot.yMax: page.speedHigh
                plot.clipToPlot: true
                plot.grid: ChartFixtures.grid((page.speedHigh - page.speedLow) / 5, "#66D3D3D3", true)
                plot.leftAxis: ChartFixtures.numberAxis((page.speedHigh - page.speedLow) / 5, 0, "", true, false)
                plot.bottomAxis: ChartFixtures.timeAxis(150)
                plot.lines: [
                    ChartLine {
                        series: ChartFixtures.lap("speed")
                        color: "#0074D4"; width: 1.2
                        areaFill: ChartLine.GradientFill; fillColor: "#0074D4"
                    },
                    ChartLine {
                        series: ChartFixtures.lap("speed", true)
                        color: "#F5A40D"; width: 1.2
                        areaFill: ChartLine.GradientFill; fillColor: "#F5A40D"
                    }
                ]
            }
        }

        ChartCard {
            width: parent.width
            title: qsTrId("compareLapsDeltaTime")
            bodyHeight: 240

            ScrollableChart {
                id: delta
                anchors.fill: parent
                chart: deltaFrame.chart("delta")
                domain: ChartFixtures.sampleCount() - 1
                plot.yMin: page.deltas.x - 0.1
                plot.yMax: page.deltas.y + 0.1
                plot.grid: ChartFixtures.grid((page.deltas.y - page.deltas.x + 0.2) / 6, "#99FFFFFF", false, [0])
                plot.leftAxis: ChartFixtures.deltaAxis((page.deltas.y - page.deltas.x + 0.2) / 6)
                plot.bottomAxis: ChartFixtures.timeAxis(150)
                plot.lines: [
                    ChartLine {
                        series: ChartFixtures.lap("delta")
                        color: "#9E9E9E"; width: 1.5
                        areaFill: ChartLine.AroundZeroFill
                        fillColor: "#F9172B"; negativeFillColor: "#00FF15"
                    }
                ]
            }
        }
    }

    Component.onCompleted: {
        ChartFixtures.showLapIn(frame)
        ChartFixtures.showLapIn(deltaFrame)
        speed.scrollTo(2700)
    }
}
