import QtQuick
import QtTest
import Halvex.Charts
import Halvex.Test.Charts

// Two linked charts of one frame, of different lengths, driven by the mouse
// and by touch as a user drives them.
Item {
    id: page
    width: 900
    height: 520

    ChartFrame {
        id: frame
        keys: ["speed", "brake"]
    }

    ScrollableChart {
        id: speedChart
        width: 900
        height: 240
        chart: frame.chart("speed")
        domain: ChartFixtures.sampleCount() - 1
        plot.yMax: 100
        plot.lines: [
            ChartLine {
                series: ChartFixtures.lap("speedShare")
                color: "#0074D4"
                width: 1.2
            }
        ]
    }

    ScrollableChart {
        id: brakeChart
        y: 260
        width: 900
        height: 240
        chart: frame.chart("brake")
        domain: 2699
        longPressThreshold: 0.05
        plot.yMax: 100
        plot.lines: [
            ChartLine {
                series: ChartFixtures.lap("brake")
                color: "#F9172B"
            }
        ]
    }

    SignalSpy {
        id: zoomSpy
        target: frame
        signalName: "zoomChanged"
    }

    TestCase {
        name: "ScrollableChart"
        when: windowShown

        function part(item, name) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === name)
                    return child
                const inner = part(child, name)
                if (inner)
                    return inner
            }
            return null
        }

        function init() {
            frame.resetZoom()
            part(speedChart, "scroll").contentX = 0
            part(brakeChart, "scroll").contentX = 0
            zoomSpy.clear()
        }

        // The content is the frame's 3,000 px chart: a pixel of the view at
        // scroll 0 is a pixel of the content.
        function test_aMouseDragZoomsBothChartsToTheSameShare() {
            compare(frame.chartWidth, 3000)
            mousePress(speedChart, 150, 100, Qt.LeftButton)
            mouseMove(speedChart, 250, 100)
            verify(part(speedChart, "selectionBand").visible)
            compare(part(speedChart, "selectionBand").width, 100)
            mouseMove(speedChart, 450, 100)
            mouseRelease(speedChart, 450, 100, Qt.LeftButton)
            compare(zoomSpy.count, 1)
            verify(!part(speedChart, "selectionBand").visible)

            const speed = frame.chart("speed")
            const brake = frame.chart("brake")
            verify(speed.zoomed)
            verify(brake.zoomed)
            fuzzyCompare(speed.visibleMinimum, 5399 * 150 / 3000, 1e-6)
            fuzzyCompare(speed.visibleMaximum, 5399 * 450 / 3000, 1e-6)
            fuzzyCompare(brake.visibleMinimum, 2699 * 150 / 3000, 1e-6)
            fuzzyCompare(brake.visibleMaximum, 2699 * 450 / 3000, 1e-6)
            compare(part(brakeChart, "plot").xMin, brake.visibleMinimum)
            // Zoomed, the chart fits its view: the Reset label, no scroll bar.
            compare(part(speedChart, "scroll").contentWidth, 900)
            verify(part(brakeChart, "reset").visible)
            verify(!part(brakeChart, "scrollBar").visible)
        }

        function test_theSecondaryButtonSelectsAndAShortDragDoesNot() {
            mousePress(speedChart, 300, 100, Qt.LeftButton)
            mouseMove(speedChart, 311, 100)
            mouseRelease(speedChart, 311, 100, Qt.LeftButton)
            compare(zoomSpy.count, 0)
            verify(!frame.zoomed)
            mousePress(speedChart, 600, 100, Qt.RightButton)
            mouseMove(speedChart, 500, 100)
            mouseMove(speedChart, 300, 100)
            mouseRelease(speedChart, 300, 100, Qt.RightButton)
            compare(zoomSpy.count, 1)
            fuzzyCompare(frame.chart("speed").visibleMinimum, 5399 * 300 / 3000, 1e-6)
        }

        function test_aLongPressThenADragSelectsOnATouchScreen() {
            const touch = touchEvent(brakeChart)
            touch.press(0, brakeChart, 300, 100).commit()
            tryVerify(function () { return frame.chart("brake").longPressing }, 5000)
            touch.move(0, brakeChart, 400, 100).commit()
            touch.move(0, brakeChart, 600, 100).commit()
            verify(part(brakeChart, "selectionBand").visible)
            touch.release(0, brakeChart, 600, 100).commit()
            compare(zoomSpy.count, 1)
            fuzzyCompare(frame.chart("brake").visibleMinimum, 2699 * 300 / 3000, 1e-6)
            fuzzyCompare(frame.chart("speed").visibleMaximum, 5399 * 600 / 3000, 1e-6)
        }

        function test_aTouchDragWithoutALongPressScrollsBothCharts() {
            const touch = touchEvent(speedChart)
            touch.press(0, speedChart, 600, 100).commit()
            touch.move(0, speedChart, 500, 100).commit()
            touch.move(0, speedChart, 400, 100).commit()
            touch.release(0, speedChart, 400, 100).commit()
            compare(zoomSpy.count, 0)
            compare(part(speedChart, "scroll").contentX, 200)
            compare(part(brakeChart, "scroll").contentX, 200)
        }

        function doubleTap(item, x, y) {
            const touch = touchEvent(item)
            touch.press(0, item, x, y).commit()
            touch.release(0, item, x, y).commit()
            touch.press(0, item, x, y).commit()
            touch.release(0, item, x, y).commit()
        }

        function test_aDoubleTapShowsEveryChartWhole() {
            mousePress(speedChart, 100, 100, Qt.LeftButton)
            mouseMove(speedChart, 400, 100)
            mouseRelease(speedChart, 400, 100, Qt.LeftButton)
            compare(zoomSpy.count, 1)
            doubleTap(brakeChart, 300, 100)
            compare(zoomSpy.count, 2)
            verify(!frame.chart("speed").zoomed)
            verify(!frame.chart("brake").zoomed)
            compare(frame.chart("brake").visibleMaximum, 2699)
            verify(part(speedChart, "scrollBar").visible)
            // Nothing zoomed: nothing to do.
            doubleTap(brakeChart, 300, 100)
            compare(zoomSpy.count, 2)
        }

        function test_theResetLabelShowsEveryChartWhole() {
            mousePress(brakeChart, 100, 100, Qt.LeftButton)
            mouseMove(brakeChart, 400, 100)
            mouseRelease(brakeChart, 400, 100, Qt.LeftButton)
            verify(frame.zoomed)
            const reset = part(speedChart, "reset")
            mouseClick(reset, reset.width / 2, reset.height / 2)
            verify(!frame.zoomed)
        }

        function test_scrollingOneChartScrollsTheOther() {
            part(speedChart, "scroll").contentX = 700
            compare(part(brakeChart, "scroll").contentX, 700)
            compare(part(speedChart, "plot").scrollX, 700)
            compare(part(brakeChart, "plot").scrollX, 700)
        }
    }
}
