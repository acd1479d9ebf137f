import QtQuick
import Halvex.Theme
import Halvex.Charts

// The positions chart of the session screen: the start position, then the
// position after each lap, as one accent line, in the frame's scroll view
// under the chart key "positions" (scrolling with the race pace chart). A
// tap or a hover within 10 px of a point shows its position in the line's
// colour, kept inside the chart; nothing zooms. Everything drawn is the
// PositionsChart's (session_charts.h).
ScrollableChart {
    id: root
    objectName: "positionsChart"

    // The presenter's positions chart (a PositionsChart) and its frame (a card
    // makes this view once the presenter has a chart).
    required property QtObject positions
    required property ChartFrame frame

    // The point touched: its row, and the pointer's x in the view.
    property int touchedRow: -1
    property real touchedX: 0
    readonly property real touchReach: 10

    chart: frame.chart("positions")
    zoomable: false
    domain: positions.xMax
    plot.xMin: positions.xMin
    plot.xMax: positions.xMax
    plot.yMin: positions.yMin
    plot.yMax: positions.yMax
    plot.animationDuration: positions.animationDuration
    plot.leftAxis: positions.leftAxis
    plot.bottomAxis: positions.bottomAxis
    plot.grid: positions.grid
    plot.verticalGrid: positions.verticalGrid
    plot.indicatorColor: "#80FFFFFF"
    plot.lines: [
        ChartLine {
            series: root.positions.series
            color: root.positions.lineColor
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
        const pixels = Math.abs(positions.pointAt(row).x - plot.chartXAt(viewX)) / unitsPerPixel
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
        objectName: "positionsTooltip"
        visible: root.touchedRow >= 0
        width: tooltipText.implicitWidth + 20
        height: tooltipText.implicitHeight + 10
        radius: 6
        color: "#E6202020"
        x: Math.max(0, Math.min(root.width - width, root.touchedX - width / 2))
        y: 8

        Text {
            id: tooltipText
            objectName: "positionsTooltipText"
            anchors.centerIn: parent
            text: root.touchedRow >= 0 ? root.positions.tooltipText(root.touchedRow) : ""
            color: root.positions.lineColor
            font.family: Theme.faceNotoSans
            font.pixelSize: 12
            font.weight: 700
        }
    }
}
