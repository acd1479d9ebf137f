import QtQuick
import Halvex.Theme
import Halvex.Charts

// The race pace chart of the session screen: every lap's stored time as one
// accent line, the typed laps' bands behind it, in the frame's scroll view
// under the chart key "racePace" (scrolling with the positions chart). A
// tap or a hover within 10 px of a point shows that lap's time in full on an
// orange-red label kept inside the chart; nothing zooms. Everything drawn is
// the RacePaceChart's (session_charts.h).
ScrollableChart {
    id: root
    objectName: "racePaceChart"

    // The presenter's race pace chart (a RacePaceChart) and its frame (a card
    // makes this view once the presenter has a chart).
    required property QtObject pace
    required property ChartFrame frame

    // The point touched: its row, and the pointer's x in the view.
    property int touchedRow: -1
    property real touchedX: 0
    readonly property real touchReach: 10

    chart: frame.chart("racePace")
    zoomable: false
    domain: pace.xMax
    plot.xMin: pace.xMin
    plot.xMax: pace.xMax
    plot.yMin: pace.yMin
    plot.yMax: pace.yMax
    plot.clipToPlot: true
    plot.animationDuration: pace.animationDuration
    plot.leftAxis: pace.leftAxis
    plot.bottomAxis: pace.bottomAxis
    plot.grid: pace.grid
    plot.verticalGrid: pace.verticalGrid
    plot.indicatorColor: "#80FFFFFF"
    plot.bands: pace.bands
    plot.lines: [
        ChartLine {
            series: root.pace.series
            color: root.pace.lineColor
            width: 2.5
        }
    ]

    // The row nearest to view x `viewX`, when within the reach; -1 otherwise.
    function rowAt(viewX) {
        const rows = plot.hitTest(viewX)
        const row = rows.length > 0 ? rows[0] : -1
        if (row < 0)
            return -1
        const unitsPerPixel = plot.chartXAt(viewX + 1) - plot.chartXAt(viewX)
        if (!(unitsPerPixel > 0))
            return -1
        const pixels = Math.abs(pace.pointAt(row).x - plot.chartXAt(viewX)) / unitsPerPixel
        return pixels <= touchReach ? row : -1
    }
    function touch(viewX) {
        touchedRow = rowAt(viewX)
        touchedX = viewX
        plot.touchedRows = [touchedRow]
    }
    function release() {
        touchedRow = -1
        plot.touchedRows = [-1]
    }

    onHovered: x => touch(x)
    onTapped: x => touch(x)
    onExited: release()

    Rectangle {
        objectName: "racePaceTooltip"
        visible: root.touchedRow >= 0
        width: Math.min(120, tooltipText.implicitWidth + 24)
        height: tooltipText.implicitHeight + 12
        radius: 20
        color: "#FF4500"
        x: Math.max(0, Math.min(root.width - width, root.touchedX - width / 2))
        y: 8

        Text {
            id: tooltipText
            objectName: "racePaceTooltipText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 120 - 24)
            elide: Text.ElideRight
            text: root.touchedRow >= 0 ? root.pace.tooltipText(root.touchedRow) : ""
            color: "white"
            font.family: Theme.faceNotoSans
            font.pixelSize: 12
            font.weight: 700
        }
    }
}
