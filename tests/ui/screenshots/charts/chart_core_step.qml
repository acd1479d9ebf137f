import QtQuick
import Halvex.Charts
import Halvex.Test.Charts
import Halvex.Widgets

// Step lines, as the gear / rpm chart draws them:
//  - the whole lap's window at 20 s: the gear as a step line (1.5 wide, not
//    curved, flat caps) over the rpm in thousands (1.0 wide, curved at 0.18),
//    y 1..12, a dashed grid line at every gear, labels every 1;
//  - four seconds of it, where each step holds its gear until the next
//    sample and the rpm falls at each shift.
GradientScaffold {
    id: page
    width: 1280
    height: 730

    ChartFrame {
        id: frame
        keys: ["rpm"]
    }

    Column {
        x: 24
        y: 24
        width: page.width - 48
        spacing: 16

        ChartCard {
            width: parent.width
            title: qsTrId("lapInsightsGearGraphTitle")
            legend: [{color: "#BB7A00", label: qsTrId("lapInsightsGearGraphGear")},
                     {color: "#1E90FF", label: qsTrId("lapInsightsGearGraphRPM")}]
            bodyHeight: 240

            ScrollableChart {
                id: rpm
                anchors.fill: parent
                chart: frame.chart("rpm")
                domain: ChartFixtures.sampleCount() - 1
                plot.yMin: 1
                plot.yMax: 12
                plot.clipToPlot: true
                plot.grid: ChartFixtures.grid(1, "#33FFFFFF", true)
                plot.leftAxis: ChartFixtures.numberAxis(1, 0, "", true, true, 36)
                plot.bottomAxis: ChartFixtures.timeAxis(frame.bottomTitleInterval)
                plot.lines: [
                    ChartLine {
                        series: ChartFixtures.lap("gear")
                        color: "#BB7A00"; width: 1.5; step: true
                    },
                    ChartLine {
                        series: ChartFixtures.lap("rpmThousands")
                        color: "#1E90FF"; width: 1.0; curved: true; smoothness: 0.18
                        preventOvershoot: true; roundCap: true
                    }
                ]
            }
        }

        ChartCard {
            width: parent.width
            title: qsTrId("lapInsightsGearGraphTitle")
            bodyHeight: 240

            LineChartItem {
                anchors.fill: parent
                xMin: 1260
                xMax: 1500
                yMin: 1
                yMax: 12
                clipToPlot: true
                grid: ChartFixtures.grid(1, "#33FFFFFF", true)
                leftAxis: ChartFixtures.numberAxis(1, 0, "", true, true, 36)
                bottomAxis: ChartFixtures.timeAxis(30)
                touchedRows: [1390, 1390]
                lines: [
                    ChartLine {
                        series: ChartFixtures.lap("gear")
                        color: "#BB7A00"; width: 1.5; step: true
                    },
                    ChartLine {
                        series: ChartFixtures.lap("rpmThousands")
                        color: "#1E90FF"; width: 1.0; curved: true; smoothness: 0.18
                        preventOvershoot: true; roundCap: true
                    }
                ]
            }
        }
    }

    Component.onCompleted: {
        ChartFixtures.showLapIn(frame)
        rpm.scrollTo(1333)
    }
}
