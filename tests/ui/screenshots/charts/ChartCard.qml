import QtQuick
import Halvex.Theme
import Halvex.Widgets

// A chart card as the analysis screens build one: the title, the legend and
// the chart below.
GradientCard {
    id: card

    property string title
    // [{color, label}]
    property var legend: []
    property real bodyHeight: 240
    default property alias body: bodyItem.data

    padding: 16

    contentData: Column {
        width: card.availableWidth
        spacing: 8

        Text {
            text: card.title
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 16
            font.weight: 700
        }
        Flow {
            width: parent.width
            spacing: 16
            visible: card.legend.length > 0
            Repeater {
                model: card.legend
                LegendDot {
                    color: modelData.color
                    label: modelData.label
                }
            }
        }
        Item {
            id: bodyItem
            width: parent.width
            height: card.bodyHeight
        }
    }
}
