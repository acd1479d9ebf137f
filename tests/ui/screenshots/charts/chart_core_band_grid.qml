import QtQuick
import Halvex.Charts
import Halvex.Test.Charts
import Halvex.Widgets

// Bands and grids:
//  - the lateral g chart: one line curved without the overshoot clamp,
//    y ±B with B the largest |g| + 0.25, labels every 1 g and at ±B, a grid
//    line every 1 g dashed but the zero line, brighter, wider and solid;
//    vertical bands behind it: a stretch from 10 s faintly lit and two
//    braking zones in orange;
//  - a four-corner chart (suspension travel): four lines in the corner
//    colours, a solid grid every 0.05, labels with two decimals, no label at
//    either end.
GradientScaffold {
    id: page
    width: 1280
    height: 730

    readonly property point lateral: ChartFixtures.extent("lateralG")
    readonly property real bound: Math.max(1.5, Math.max(Math.abs(lateral.x), Math.abs(lateral.y)) + 0.25)

    ChartFrame {
        id: frame
        keys: ["lateralG", "suspension"]
    }

    Column {
        x: 24
        y: 24
        width: page.width - 48
        spacing: 16

        ChartCard {
            width: parent.width
            title: qsTrId("lapInsightsLateralG")
            bodyHeight: 240

            ScrollableChart {
                id: lateralChart
                anchors.fill: parent
                chart: frame.chart("lateralG")
                domain: ChartFixtures.sampleCount() - 1
                plot.yMin: -page.bound
                plot.yMax: page.bound
                plot.clipToPlot: true
                plot.grid: ChartFixtures.zeroGrid(1)
                plot.leftAxis: ChartFixtures.numberAxis(1, 1, " g", true, true, 48)
                plot.bottomAxis: ChartFixtures.timeAxis(frame.bottomTitleInterval)
                plot.bands: [
                    ChartBand { from: 600; to: 1200; color: "#0DFFFFFF" },
                    ChartBand { from: 300; to: 450; color: "#33FF4500" },
                    ChartBand { from: 905; to: 960; color: "#33FF4500" }
                ]
                plot.lines: [
                    ChartLine {
                        series: ChartFixtures.lap("lateralG")
                        color: "#0074D4"; width: 1.5; curved: true; roundCap: true
                    }
                ]
            }
        }

        ChartCard {
            width: parent.width
            title: qsTrId("lapInsightsSuspensionTravel")
            legend: [{color: "#1E90FF", label: "FL"}, {color: "#0D8640", label: "FR"},
                     {color: "#F5A40D", label: "RL"}, {color: "#F9172B", label: "RR"}]
            bodyHeight: 240

            ScrollableChart {
                anchors.fill: parent
                chart: frame.chart("suspension")
                domain: ChartFixtures.sampleCount() - 1
                plot.yMin: 0.3
                plot.yMax: 0.7
                plot.grid: ChartFixtures.grid(0.05, "#26FFFFFF", false)
                plot.leftAxis: ChartFixtures.numberAxis(0.05, 2, "", false, false)
                plot.bottomAxis: ChartFixtures.timeAxis(frame.bottomTitleInterval)
                plot.lines: [
                    ChartLine { series: ChartFixtures.lap("suspensionFL"); color: "#1E90FF"; width: 1.5; curved: true; smoothness: 0.3 },
                    ChartLine { series: ChartFixtures.lap("suspensionFR"); color: "#0D8640"; width: 1.5; curved: true; smoothness: 0.3 },
                    ChartLine { series: ChartFixtures.lap("suspensionRL"); color: "#F5A40D"; width: 1.5; curved: true; smoothness: 0.3 },
                    ChartLine { series: ChartFixtures.lap("suspensionRR"); color: "#F9172B"; width: 1.5; curved: true; smoothness: 0.3 }
                ]
            }
        }
    }

    Component.onCompleted: {
        ChartFixtures.showLapIn(frame)
    }
}
