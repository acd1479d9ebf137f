import QtQuick

// The lap insights' chart cards in their order, one under the other, each
// as wide as the list: `charts` is the load's LapInsightsCharts.
Column {
    id: root

    property QtObject charts: null
    property bool animate: true

    spacing: 16

    Repeater {
        model: root.charts ? root.charts.cards : []
        InsightsChartCardView {
            required property var modelData
            objectName: "chartCard_" + modelData.key
            width: root.width
            card: modelData
            frame: root.charts.frame
            animate: root.animate
        }
    }
}
