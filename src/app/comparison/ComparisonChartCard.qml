import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Charts

// One input chart of the comparison: the title, the two laps' legend chips,
// both laps' lines in the frame's scroll view, or the message that says why
// there is no chart, or nothing when neither lap has samples. A hover or
// touch shows the tooltip of both laps and moves the track map's marker.
// `card` is one of the presenter's ComparisonCharts (an InsightsChartCard),
// `messageKey` the text shown in its place.
GradientCard {
    id: root

    property QtObject card: null
    property QtObject frame: null
    property string messageKey: ""
    property bool animate: true

    readonly property bool hasChart: card !== null && card.available && messageKey === ""

    padding: 16
    implicitHeight: column.implicitHeight + topPadding + bottomPadding

    function sectorText(sector) {
        const text = qsTrId("compareLapsSector").replace("@number", sector).toLowerCase()
        return text.length > 0 ? text.charAt(0).toUpperCase() + text.slice(1) : text
    }
    function itemText(item) {
        return (item.prefixKey ? qsTrId(item.prefixKey) + " " : "") + item.text
    }

    Column {
        id: column
        width: parent.width
        spacing: 8

        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: root.card ? qsTrId(root.card.titleKey) : ""
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 16
            font.weight: Font.Bold
            elide: Text.ElideRight
        }

        Row {
            spacing: 16
            Repeater {
                model: root.card ? root.card.legend : []
                ComparisonTrackLegend {
                    required property var modelData
                    color: modelData.color
                    lapNumber: modelData.lapNumber
                }
            }
        }

        Item {
            width: parent.width
            height: root.card && root.card.available ? root.card.chartHeight + 20 : 0

            Text {
                objectName: "chartMessage"
                anchors.centerIn: parent
                visible: root.messageKey !== ""
                text: root.messageKey !== "" ? qsTrId(root.messageKey) : ""
                color: "#9E9E9E"
                font.family: Theme.faceNotoSans
                font.pixelSize: 14
            }

            ScrollableChart {
                id: chart
                objectName: "chart"
                y: 10
                width: parent.width
                height: root.card ? root.card.chartHeight : 240
                visible: root.hasChart
                chart: root.frame && root.hasChart ? root.frame.chart(root.card.key) : null
                domain: root.card ? root.card.domain : 0
                plot.lines: root.card ? root.card.lines : []
                plot.yMin: root.card ? root.card.yMin : 0
                plot.yMax: root.card ? root.card.yMax : 1
                plot.clipToPlot: true
                plot.touchedRows: root.card ? root.card.touchedRows : []
                plot.animationDuration: root.animate ? 450 : 0
                plot.indicatorColor: "#80E0E0E0"
                plot.indicatorDotColor: "#FF4500"

                Binding {
                    target: chart.plot
                    when: root.card !== null
                    property: "leftAxis"
                    value: root.card ? root.card.leftAxis : undefined
                }
                Binding {
                    target: chart.plot
                    when: root.card !== null
                    property: "bottomAxis"
                    value: root.card ? root.card.bottomAxis : undefined
                }
                Binding {
                    target: chart.plot
                    when: root.card !== null
                    property: "grid"
                    value: root.card ? root.card.grid : undefined
                }

                onHovered: x => {
                    tip.pointerX = x
                    root.card.touch(chart.plot.hitTest(x))
                }
                onExited: root.card.release([])
                onTapped: x => {
                    tip.pointerX = x
                    root.card.touch(chart.plot.hitTest(x))
                }

                // Both laps' values at the touched sample.
                Rectangle {
                    id: tip
                    objectName: "tooltip"
                    property real pointerX: 0
                    visible: root.card !== null && root.card.tooltip.length > 0
                    width: Math.min(132, tipColumn.implicitWidth + 12)
                    height: tipColumn.implicitHeight + 12
                    x: Math.max(0, Math.min(pointerX + 12, chart.width - width))
                    y: 4
                    radius: 20
                    color: Qt.rgba(0x2E / 255, 0x2A / 255, 0x2A / 255, 0.65)
                    Column {
                        id: tipColumn
                        x: 6
                        y: 6
                        width: 120
                        spacing: 2
                        Repeater {
                            model: root.card ? root.card.tooltip : []
                            Column {
                                required property var modelData
                                width: parent.width
                                Text {
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    textFormat: Text.PlainText
                                    text: root.itemText(modelData)
                                    color: modelData.color
                                    font.family: Theme.faceNotoSans
                                    font.pixelSize: 12
                                    font.weight: Font.Bold
                                }
                                Item {
                                    width: 1
                                    height: 8
                                    visible: modelData.blank
                                }
                                Text {
                                    width: parent.width
                                    visible: modelData.time !== ""
                                    horizontalAlignment: Text.AlignHCenter
                                    textFormat: Text.PlainText
                                    text: modelData.time
                                    color: "white"
                                    font.family: Theme.faceNotoSans
                                    font.pixelSize: 12
                                    font.weight: Font.Bold
                                }
                                Text {
                                    width: parent.width
                                    visible: modelData.footer && modelData.sector > 0
                                    horizontalAlignment: Text.AlignHCenter
                                    textFormat: Text.PlainText
                                    text: root.sectorText(modelData.sector)
                                    color: "#C4C4C4"
                                    font.family: Theme.faceNotoSans
                                    font.pixelSize: 12
                                    font.weight: Font.Bold
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
