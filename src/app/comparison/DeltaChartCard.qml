import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Charts

// The comparison's "Delta Time" card: lap 2's time minus lap 1's along the
// lap, red where lap 1 is ahead and green where lap 2 is, under the chart
// key "delta" of the comparison's frame. A hover or touch shows the value at
// the nearest point and moves the track map's marker; the texts in place of
// the chart say why there is none. Everything is the presenter's
// (ComparisonPresenter): its delta series, range, axes and grid.
GradientCard {
    id: card

    // The ComparisonPresenter (or an object with its delta properties).
    property QtObject presenter: null
    property real bodyHeight: 240

    readonly property bool hasCurve: presenter !== null && presenter.deltaMessageKey === ""

    padding: 16

    contentData: Column {
        width: card.availableWidth
        spacing: 8

        Text {
            text: qsTrId("compareLapsDeltaTime")
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 16
            font.weight: 700
        }

        Item {
            width: parent.width
            height: card.bodyHeight + 20

            Text {
                objectName: "deltaMessage"
                anchors.centerIn: parent
                visible: card.presenter !== null && !card.hasCurve
                text: card.presenter ? qsTrId(card.presenter.deltaMessageKey) : ""
                color: "#9E9E9E"
                font.family: Theme.faceNotoSans
                font.pixelSize: 14
            }

            // Made once there is a presenter: every binding inside reads it.
            Loader {
                objectName: "deltaChartLoader"
                y: 10
                width: parent.width
                height: card.bodyHeight
                active: card.presenter !== null
                visible: card.hasCurve
                sourceComponent: deltaChart
            }

            Component {
                id: deltaChart

                ScrollableChart {
                    id: chart
                    objectName: "deltaChart"
                    chart: card.presenter.frame.chart("delta")
                    domain: card.presenter.deltaMaxX
                    plot.yMin: card.presenter.deltaYMin
                    plot.yMax: card.presenter.deltaYMax
                    plot.clipToPlot: true
                    plot.animationDuration: 450
                    plot.leftAxis: card.presenter.deltaLeftAxis
                    plot.bottomAxis: card.presenter.deltaBottomAxis
                    plot.grid: card.presenter.deltaGrid
                    plot.indicatorColor: "#CCFFFFFF"
                    plot.lines: [
                        ChartLine {
                            series: card.presenter.deltaSeries
                            visible: card.presenter.deltaVisible
                            color: "#9E9E9E"
                            width: 1.5
                            areaFill: ChartLine.AroundZeroFill
                            fillColor: "#F9172B"
                            negativeFillColor: "#00FF15"
                            fillOpacityFrom: 0.22
                            fillOpacityTo: 0.04
                        }
                    ]

                    // The touched point: nearest in x, within the chart's reach.
                    property int touchedRow: -1
                    property point touchedPoint: Qt.point(0, 0)
                    property real touchedX: 0

                    function touch(kind, viewX) {
                        const rows = plot.hitTest(viewX)
                        const row = rows.length > 0 ? rows[0] : -1
                        touchedRow = row
                        plot.touchedRows = [row]
                        if (row < 0) {
                            card.presenter.touchChart(kind, NaN, 0, card.presenter.deltaMaxX)
                            return
                        }
                        touchedPoint = card.presenter.deltaPointAt(row)
                        touchedX = viewX
                        card.presenter.touchChart(kind, touchedPoint.x, 0, card.presenter.deltaMaxX)
                    }
                    function release(kind) {
                        touchedRow = -1
                        plot.touchedRows = [-1]
                        card.presenter.touchChart(kind, NaN, 0, card.presenter.deltaMaxX)
                    }

                    HoverHandler {
                        objectName: "deltaHover"
                        enabled: card.hasCurve
                        onPointChanged: {
                            if (hovered)
                                chart.touch(2 /* hover */, point.position.x)
                        }
                        onHoveredChanged: {
                            if (!hovered)
                                chart.release(3 /* exit */)
                        }
                    }
                    TapHandler {
                        objectName: "deltaTap"
                        enabled: card.hasCurve
                        acceptedDevices: PointerDevice.TouchScreen | PointerDevice.Stylus
                        onPressedChanged: {
                            if (pressed)
                                chart.touch(0 /* down */, point.position.x)
                            else
                                chart.release(5 /* tap up */)
                        }
                    }

                    Rectangle {
                        objectName: "deltaTooltip"
                        visible: chart.touchedRow >= 0
                        width: Math.min(120, tooltipColumn.implicitWidth + 16)
                        height: tooltipColumn.implicitHeight + 12
                        radius: 6
                        color: "#E6202020"
                        x: Math.max(0, Math.min(chart.width - width, chart.touchedX + 12))
                        y: 8

                        Column {
                            id: tooltipColumn
                            anchors.centerIn: parent
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: qsTrId("compareLapsDeltaTime")
                                color: "white"
                                font.family: Theme.faceNotoSans
                                font.pixelSize: 12
                                font.weight: 700
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: card.presenter.deltaValueText(chart.touchedPoint.y)
                                color: card.presenter.deltaValueColor(chart.touchedPoint.y)
                                font.family: Theme.faceNotoSans
                                font.pixelSize: 12
                            }
                        }
                    }
                }
            }
        }
    }
}
