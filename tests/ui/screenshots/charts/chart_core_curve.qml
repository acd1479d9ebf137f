import QtQuick
import Halvex.Charts
import Halvex.Test.Charts
import Halvex.Widgets

// Curved lines, as the telemetry and steering charts draw them:
//  - the telemetry chart of a 5,400-sample lap on its 6,000 px canvas,
//    scrolled to 36 s: throttle, brake and speed (scaled to the top speed)
//    1.5 wide with round caps, curved at 0.2 with the overshoot clamped, the
//    grid dashed at 20 and 80 only, "%" labels without one at 0, time labels
//    every 675 samples, and the touched sample at 41.5 s;
//  - the same zoomed to 35 samples at the first braking point, where the
//    curves show: each piece bends between its samples and none rises above
//    or dips below them where the throttle drops and the brake comes on;
//  - the steering chart over the first corner: the steering line and the
//    grip line dashed 8 on 4 off, y -150..150 with the grid at -100, 0 and
//    100.
GradientScaffold {
    id: page
    width: 1280
    height: 1000

    ChartFrame {
        id: frame
        keys: ["telemetry", "steering"]
    }

    Column {
        x: 24
        y: 24
        width: page.width - 48
        spacing: 16

        ChartCard {
            width: parent.width
            title: qsTrId("lapInsightsTelemetryTitle")
            legend: [{color: "#1E90FF", label: qsTrId("lapInsightsAccel")},
                     {color: "#F9172B", label: qsTrId("lapInsightsBrake")},
                     {color: "#B3EC65", label: qsTrId("lapInsightsSpeedTrap")}]
            bodyHeight: 290

            ScrollableChart {
                id: telemetry
                anchors.fill: parent
                chart: frame.chart("telemetry")
                domain: ChartFixtures.sampleCount() - 1
                plot.yMin: 0
                plot.yMax: 100
                plot.clipToPlot: true
                plot.grid: ChartFixtures.grid(20, "#40FFFFFF", true, [20, 80])
                plot.leftAxis: ChartFixtures.numberAxis(20, 0, "%", false, true)
                plot.bottomAxis: ChartFixtures.timeAxis(frame.bottomTitleInterval)
                plot.touchedRows: [2680, 2680, 2680]
                plot.lines: [
                    ChartLine {
                        series: ChartFixtures.lap("throttle")
                        color: "#1E90FF"; width: 1.5; curved: true; smoothness: 0.2
                        preventOvershoot: true; roundCap: true
                    },
                    ChartLine {
                        series: ChartFixtures.lap("brake")
                        color: "#F9172B"; width: 1.5; curved: true; smoothness: 0.2
                        preventOvershoot: true; roundCap: true
                    },
                    ChartLine {
                        series: ChartFixtures.lap("speedShare")
                        color: "#B3EC65"; width: 1.5; curved: true; smoothness: 0.2
                        preventOvershoot: true; roundCap: true
                    }
                ]
            }
        }

        ChartCard {
            width: parent.width
            title: qsTrId("lapInsightsTelemetryTitle")
            bodyHeight: 200

            LineChartItem {
                anchors.fill: parent
                xMin: 265
                xMax: 300
                yMin: 0
                yMax: 100
                clipToPlot: true
                grid: ChartFixtures.grid(20, "#40FFFFFF", true, [20, 80])
                leftAxis: ChartFixtures.numberAxis(20, 0, "%", false, true)
                bottomAxis: ChartFixtures.timeAxis(5)
                lines: [
                    ChartLine {
                        series: ChartFixtures.lap("throttle")
                        color: "#1E90FF"; width: 1.5; curved: true; smoothness: 0.2
                        preventOvershoot: true; roundCap: true
                    },
                    ChartLine {
                        series: ChartFixtures.lap("brake")
                        color: "#F9172B"; width: 1.5; curved: true; smoothness: 0.2
                        preventOvershoot: true; roundCap: true
                    },
                    ChartLine {
                        series: ChartFixtures.lap("speedShare")
                        color: "#B3EC65"; width: 1.5; curved: true; smoothness: 0.2
                        preventOvershoot: true; roundCap: true
                    }
                ]
            }
        }

        ChartCard {
            width: parent.width
            title: qsTrId("lapInsightsSteeringTitle")
            legend: [{color: "#BB7A00", label: qsTrId("lapInsightsGrip")},
                     {color: "#1E90FF", label: qsTrId("lapInsightsSteering")}]
            bodyHeight: 200

            LineChartItem {
                anchors.fill: parent
                xMin: 420
                xMax: 640
                yMin: -150
                yMax: 150
                clipToPlot: true
                grid: ChartFixtures.grid(20, "#40FFFFFF", true, [-100, 0, 100])
                leftAxis: ChartFixtures.numberAxis(30, 0, "°", false, false)
                bottomAxis: ChartFixtures.timeAxis(30)
                lines: [
                    ChartLine {
                        series: ChartFixtures.lap("grip")
                        color: "#BB7A00"; width: 1.5; curved: true; smoothness: 0.2
                        preventOvershoot: true; roundCap: true; dashPattern: [8, 4]
                    },
                    ChartLine {
                        series: ChartFixtures.lap("steering")
                        color: "#1E90FF"; width: 1.5; curved: true; smoothness: 0.2
                        preventOvershoot: true; roundCap: true
                    }
                ]
            }
        }
    }

    Component.onCompleted: {
        ChartFixtures.showLapIn(frame)
        telemetry.scrollTo(2400)
    }
}
