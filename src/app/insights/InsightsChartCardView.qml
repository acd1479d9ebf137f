import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Charts

// One chart card of the lap insights: the title, the legend, the chart in
// its scroll view and the tooltip of the touched sample. Everything comes
// from `card` (InsightsChartCard) and `frame` (the screen's ChartFrame).
GradientCard {
    id: root

    property QtObject card: null
    property QtObject frame: null
    property bool animate: true

    padding: 16
    implicitHeight: column.implicitHeight + topPadding + bottomPadding

    function sectorText(sector) {
        const text = qsTrId("compareLapsSector").replace("@number", sector).toLowerCase()
        return text.length > 0 ? text.charAt(0).toUpperCase() + text.slice(1) : text
    }
    function itemText(item) {
        if (item.textKey)
            return qsTrId(item.textKey).replace(item.param, item.value) + item.suffix
        return item.text
    }
    function hitRows(x) {
        return chart.plot.hitTest(x)
    }

    Column {
        id: column
        width: parent.width
        spacing: 10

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

        Flow {
            width: parent.width
            spacing: 14
            visible: root.card !== null && root.card.legend.length > 0
            Repeater {
                model: root.card ? root.card.legend : []
                LegendDot {
                    required property var modelData
                    color: modelData.color
                    label: modelData.labelKey ? qsTrId(modelData.labelKey) : modelData.label
                }
            }
        }

        ScrollableChart {
            id: chart
            objectName: "chart"
            width: parent.width
            height: root.card ? root.card.chartHeight : 220
            chart: root.frame && root.card ? root.frame.chart(root.card.key) : null
            domain: root.card ? root.card.domain : 0
            plot.lines: root.card ? root.card.lines : []
            plot.yMin: root.card ? root.card.yMin : 0
            plot.yMax: root.card ? root.card.yMax : 1
            plot.clipToPlot: root.card ? root.card.clipToPlot : false
            plot.touchedRows: root.card ? root.card.touchedRows : []
            plot.animationDuration: root.animate ? 450 : 0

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
                root.card.touch(root.hitRows(x))
            }
            onExited: root.card.leave()
            onTapped: x => {
                tip.pointerX = x
                root.card.release(root.hitRows(x))
            }

            // The touched sample's values, over the plot beside the pointer.
            Rectangle {
                id: tip
                objectName: "tooltip"
                property real pointerX: 0
                visible: root.card !== null && root.card.tooltip.length > 0
                width: Math.min(120, tipColumn.implicitWidth + 12)
                height: tipColumn.implicitHeight + 10
                x: Math.max(0, Math.min(pointerX - width / 2, chart.width - width))
                y: 6
                radius: 6
                color: Qt.rgba(0.07, 0.07, 0.08, 0.88)
                Column {
                    id: tipColumn
                    x: 6
                    y: 5
                    width: 108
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
                                text: root.itemText(modelData).replace(/\n$/, "")
                                color: modelData.color
                                font.family: Theme.faceNotoSans
                                font.pixelSize: 11
                                font.weight: Font.Bold
                                wrapMode: Text.WordWrap
                            }
                            Text {
                                width: parent.width
                                visible: modelData.time !== ""
                                horizontalAlignment: Text.AlignHCenter
                                textFormat: Text.PlainText
                                text: modelData.time
                                color: "white"
                                font.family: Theme.faceNotoSans
                                font.pixelSize: 11
                                font.weight: Font.Bold
                            }
                            Text {
                                width: parent.width
                                visible: modelData.time !== ""
                                horizontalAlignment: Text.AlignHCenter
                                textFormat: Text.PlainText
                                text: root.sectorText(modelData.sector)
                                color: "#9E9E9E"
                                font.family: Theme.faceNotoSans
                                font.pixelSize: 11
                                font.weight: Font.Bold
                            }
                        }
                    }
                }
            }
        }
    }
}
