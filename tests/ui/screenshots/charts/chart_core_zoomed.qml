import QtQuick
import Halvex.Charts
import Halvex.Test.Charts
import Halvex.Widgets

// The frame's scroll view:
//  - a drag across the telemetry chart from 400 to 700 px of its 6,000 px
//    content zoomed both charts of the frame to the same share of their
//    laps: each fills its view, shows the Reset label and no scroll bar;
//  - a chart of another frame in the middle of a drag: the blue band from
//    where it began, the scroll bar below.
GradientScaffold {
    id: page
    width: 1280
    height: 1000

    ChartFrame {
        id: frame
        keys: ["telemetry", "steering"]
    }
    ChartFrame {
        id: other
        keys: ["speed"]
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
                     {color: "#F9172B", label: qsTrId("lapInsightsBrake")}]
            bodyHeight: 240

            ScrollableChart {
                anchors.fill: parent
                chart: frame.chart("telemetry")
                domain: ChartFixtures.sampleCount() - 1
                plot.yMin: 0
                plot.yMax: 100
                plot.clipToPlot: true
                plot.grid: ChartFixtures.grid(20, "#40FFFFFF", true, [20, 80])
                plot.leftAxis: ChartFixtures.numberAxis(20, 0, "%", false, true)
                plot.bottomAxis: ChartFixtures.timeAxis(30)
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
                    }
                ]
            }
        }

        ChartCard {
            width: parent.width
            title: qsTrId("lapInsightsSteering")
            bodyHeight: 240

            ScrollableChart {
                anchors.fill: parent
                chart: frame.chart("steering")
                domain: ChartFixtures.sampleCount() - 1
                plot.yMin: -150
                plot.yMax: 150
                plot.clipToPlot: true
                plot.grid: ChartFixtures.grid(20, "#40FFFFFF", true, [-100, 0, 100])
                plot.leftAxis: ChartFixtures.numberAxis(30, 0, "°", false, false)
                plot.bottomAxis: ChartFixtures.timeAxis(30)
                plot.lines: [
                    ChartLine {
                        series: ChartFixtures.lap("steering")
                        color: "#1E90FF"; width: 1.5; curved: true; smoothness: 0.2
                        preventOvershoot: true; roundCap: true
                    }
                ]
            }
        }

        ChartCard {
            width: parent.width
            title: qsTrId("dashboardSpeed")
            bodyHeight: 240

            ScrollableChart {
                id: dragging
                anchors.fill: parent
                chart: other.chart("speed")
                domain: ChartFixtures.sampleCount() - 1
                plot.yMin: 0
                plot.yMax: 350
                plot.grid: ChartFixtures.grid(70, "#66D3D3D3", true)
                plot.leftAxis: ChartFixtures.numberAxis(70, 0, "", true, false)
                plot.bottomAxis: ChartFixtures.timeAxis(150)
                plot.lines: [
                    ChartLine {
                        series: ChartFixtures.lap("speed")
                        color: "#0074D4"; width: 1.2
                        areaFill: ChartLine.GradientFill; fillColor: "#0074D4"
                    }
                ]
            }
        }
    }

    Component.onCompleted: {
        ChartFixtures.showLapIn(frame)
        ChartFixtures.showLapIn(other)
        const telemetry = frame.chart("telemetry")
        telemetry.pointerPressed(400, telemetry.contentWidth)
        telemetry.pointerMoved(700, telemetry.contentWidth)
        telemetry.pointerReleased(telemetry.contentWidth)
        dragging.scrollTo(600)
        const speed = other.chart("speed")
        speed.pointerPressed(900, speed.contentWidth)
        speed.pointerMoved(1250, speed.contentWidth)
    }
}
