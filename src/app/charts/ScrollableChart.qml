import QtQuick
import QtQuick.Templates as T
import Halvex.Theme
import Halvex.Charts

// One chart of a frame in its horizontal scroll view:
//
//     ScrollableChart {
//         chart: frame.chart("telemetry")
//         domain: presenter.telemetryDomain
//         plot.lines: [ChartLine { series: presenter.throttle; color: "#1E90FF" }]
//         plot.yMax: 100
//     }
//
// The content is as wide as the frame's chart (the view's width while
// zoomed); the line chart is as wide as the view and paints the part the
// scroll position shows. The scroll bar is always shown unless the chart is
// zoomed, and scrolls every linked chart with it.
//
// Input: a mouse drag with the primary or secondary button selects a range,
// as does a long press followed by a drag on a touch screen (a drag without
// the long press scrolls); the band shows the selection while it lasts. A
// double tap, or the Reset label of a zoomed chart, shows every chart whole
// again. The logic is the frame's (FramedChart); this file passes the
// pointer on, in pixels of the chart's content. Hovers, taps and the
// pointer leaving are signalled for the screen's tooltips. A chart that is
// not `zoomable` only scrolls: no drag selects and no double tap resets.
Item {
    id: root

    // The chart's place in its frame: frame.chart(key).
    property FramedChart chart: null
    // The chart's largest x, passed to the frame whenever it changes.
    property real domain: 0
    // The line chart: its lines, y range, axes and grid are set through it.
    readonly property alias plot: plot
    // Seconds a touch must rest before it selects.
    property real longPressThreshold: 0.5
    // False: the chart scrolls and reports its pointer, and nothing zooms.
    property bool zoomable: true

    // The pointer over the plot (a mouse's hover), x in the view; the pointer
    // left it; a tap or click at x. For the screen's tooltips.
    signal hovered(real x)
    signal exited()
    signal tapped(real x)

    readonly property real scrollBarSpace: 10
    readonly property real boxWidth: flick.contentWidth

    implicitHeight: 240

    function boxX(viewX) {
        return flick.contentX + viewX
    }
    function scrollTo(offset) {
        flick.contentX = Math.max(0, Math.min(offset, root.chart ? root.chart.scroll.maxExtent : 0))
    }

    property FramedChart attachedChart: null
    function attach() {
        if (attachedChart === chart)
            return
        if (attachedChart)
            attachedChart.scroll.detachView()
        attachedChart = chart
        if (chart) {
            chart.scroll.attachView()
            flick.contentX = chart.scroll.offset
        }
    }
    onChartChanged: attach()
    Component.onCompleted: attach()
    Component.onDestruction: {
        if (attachedChart)
            attachedChart.scroll.detachView()
    }

    readonly property var shownIn: root.Window.window
    onShownInChanged: {
        if (shownIn && chart)
            chart.frame.watchWindow(shownIn)
    }

    Binding {
        target: root.chart
        when: root.chart !== null
        property: "domain"
        value: root.domain
    }
    Binding {
        target: root.chart
        when: root.chart !== null
        property: "availableWidth"
        value: root.width
    }
    Binding {
        target: root.chart ? root.chart.scroll : null
        when: root.chart !== null
        property: "maxExtent"
        value: Math.max(0, flick.contentWidth - flick.width)
    }
    Connections {
        target: root.chart ? root.chart.scroll : null
        function onJumpRequested(offset) {
            flick.contentX = offset
        }
    }

    // The scroll model and its bar, under the chart (the bar lies in the
    // space below it). The view does not drag with the pointer, since a mouse
    // drag selects; the handlers below scroll it.
    Flickable {
        id: flick
        objectName: "scroll"
        anchors.fill: parent
        interactive: false
        clip: true
        contentWidth: root.chart ? root.chart.contentWidth : width
        contentHeight: height
        boundsBehavior: Flickable.StopAtBounds
        onContentXChanged: {
            if (root.chart)
                root.chart.scroll.reportOffset(contentX)
        }

        T.ScrollBar.horizontal: T.ScrollBar {
            id: bar
            objectName: "scrollBar"
            policy: T.ScrollBar.AlwaysOn
            visible: root.chart !== null && !root.chart.zoomed
            implicitHeight: 8
            padding: 1
            contentItem: Rectangle {
                implicitHeight: 6
                radius: 3
                color: Qt.rgba(1, 1, 1, bar.pressed ? 0.55 : 0.35)
            }
            background: Rectangle {
                implicitHeight: 8
                radius: 4
                color: Qt.rgba(1, 1, 1, 0.08)
            }
        }
    }

    LineChartItem {
        id: plot
        objectName: "plot"
        width: root.width
        height: Math.max(0, root.height - root.scrollBarSpace)
        contentWidth: flick.contentWidth
        scrollX: flick.contentX
        xMin: root.chart ? root.chart.visibleMinimum : 0
        xMax: root.chart ? root.chart.visibleMaximum : 1
    }

    Rectangle {
        objectName: "selectionBand"
        visible: root.chart !== null && root.chart.selecting
        x: root.chart ? root.chart.selectionLeft - flick.contentX : 0
        width: root.chart ? root.chart.selectionRight - root.chart.selectionLeft : 0
        height: plot.height
        color: Qt.rgba(0x00 / 255, 0x74 / 255, 0xD4 / 255, 0.2)
    }

    Item {
        id: input
        objectName: "input"
        width: root.width
        height: plot.height
        enabled: root.chart !== null

        PointHandler {
            objectName: "mouseSelection"
            enabled: root.zoomable
            acceptedDevices: PointerDevice.Mouse
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onActiveChanged: {
                if (active)
                    root.chart.pointerPressed(root.boxX(point.position.x), root.boxWidth)
                else
                    root.chart.pointerReleased(root.boxWidth)
            }
            onPointChanged: {
                if (active)
                    root.chart.pointerMoved(root.boxX(point.position.x), root.boxWidth)
            }
        }

        // A touch scrolls the view, or, after a long press, moves the
        // selection.
        PointHandler {
            id: touch
            objectName: "touch"
            acceptedDevices: PointerDevice.TouchScreen | PointerDevice.Stylus
            property real startContentX: 0
            property bool panning: false
            onActiveChanged: {
                if (active) {
                    startContentX = flick.contentX
                    panning = false
                } else if (root.chart.longPressing) {
                    root.chart.longPressEnded(root.boxWidth)
                }
            }
            onPointChanged: {
                if (!active)
                    return
                if (root.chart.longPressing) {
                    root.chart.longPressMoved(root.boxX(point.position.x), root.boxWidth)
                    return
                }
                const moved = point.position.x - point.pressPosition.x
                if (!panning && Math.abs(moved) < Qt.styleHints.startDragDistance)
                    return
                panning = true
                if (!root.chart.zoomed)
                    root.scrollTo(startContentX - moved)
            }
        }

        TapHandler {
            objectName: "longPress"
            enabled: root.zoomable
            acceptedDevices: PointerDevice.TouchScreen | PointerDevice.Stylus
            longPressThreshold: root.longPressThreshold
            onLongPressed: root.chart.longPressStarted(root.boxX(point.position.x), root.boxWidth)
        }

        TapHandler {
            objectName: "doubleTap"
            onDoubleTapped: {
                if (root.zoomable)
                    root.chart.doubleTapped()
            }
            onSingleTapped: eventPoint => root.tapped(eventPoint.position.x)
        }

        HoverHandler {
            objectName: "hover"
            acceptedDevices: PointerDevice.Mouse
            onPointChanged: {
                if (hovered)
                    root.hovered(point.position.x)
            }
            onHoveredChanged: {
                if (!hovered)
                    root.exited()
            }
        }

        WheelHandler {
            orientation: Qt.Horizontal
            enabled: root.chart !== null && !root.chart.zoomed
            onWheel: event => root.scrollTo(flick.contentX - event.angleDelta.x / 3)
        }
    }

    // The label reads "Reset" in every language.
    Rectangle {
        objectName: "reset"
        visible: root.chart !== null && root.chart.zoomed
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 6
        anchors.rightMargin: 6
        width: resetText.implicitWidth + 16
        height: resetText.implicitHeight + 6
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.55)
        border.color: Qt.rgba(1, 1, 1, 0.25)
        border.width: 1

        Text {
            id: resetText
            anchors.centerIn: parent
            text: "Reset"
            color: "white"
            font.family: Theme.faceNotoSans
            font.pixelSize: 12
            font.weight: 600
        }
        TapHandler {
            gesturePolicy: TapHandler.WithinBounds
            onTapped: root.chart.resetZoom()
        }
    }
}
