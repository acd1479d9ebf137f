import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The comparison's race insights card: the sector times (a row per sector
// with its delta chip, the faster lap's time in green) or "Sector data not
// available", then the lap insights, each a title with its difference chip
// in the accent colour and the two laps' tiles. The presenter is the
// ComparisonPresenter (hasSectors, sectorRows, insightRows, the lap
// numbers).
GradientCard {
    id: card

    property QtObject presenter: null
    readonly property var lapColors: ["#0074D4", "#F5A40D"]
    readonly property var lapNumbers: presenter ? [presenter.lap1Number, presenter.lap2Number] : [0, 0]

    padding: 16
    implicitHeight: column.implicitHeight + topPadding + bottomPadding

    function lapLabel(index) {
        return qsTrId("compareLapsLapNumber").replace("@lapNumber", lapNumbers[index])
    }

    // One lap's tile: a thin bar in the lap's colour, the label above the value.
    component Tile: Item {
        id: tile
        property color lapColor
        property string label
        property string value
        property color valueColor: "white"
        implicitHeight: tileColumn.implicitHeight + 16
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: Qt.rgba(1, 1, 1, 0.05)
        }
        Rectangle {
            x: 0
            y: 8
            width: 3
            height: parent.height - 16
            radius: 1.5
            color: tile.lapColor
        }
        Column {
            id: tileColumn
            x: 10
            y: 8
            width: parent.width - 16
            spacing: 2
            Text {
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: tile.label
                color: "#9E9E9E"
                font.family: Theme.faceNotoSans
                font.pixelSize: 11
            }
            Text {
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: tile.value
                color: tile.valueColor
                font.family: Theme.faceReadexPro
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
        }
    }

    component Tiles: Row {
        id: tiles
        property string value1
        property string value2
        property color color1: "white"
        property color color2: "white"
        spacing: 8
        Tile {
            width: (tiles.width - tiles.spacing) / 2
            lapColor: card.lapColors[0]
            label: card.lapLabel(0)
            value: tiles.value1
            valueColor: tiles.color1
        }
        Tile {
            width: (tiles.width - tiles.spacing) / 2
            lapColor: card.lapColors[1]
            label: card.lapLabel(1)
            value: tiles.value2
            valueColor: tiles.color2
        }
    }

    component Heading: Text {
        textFormat: Text.PlainText
        color: "white"
        font.family: Theme.faceReadexPro
        font.pixelSize: 16
        font.weight: Font.Bold
    }

    component Chip: Rectangle {
        id: chip
        property string text
        property color tone: "#FF4500"
        property string arrow: ""
        implicitWidth: chipRow.implicitWidth + 12
        implicitHeight: chipRow.implicitHeight + 4
        radius: 6
        color: Qt.rgba(tone.r, tone.g, tone.b, 0.15)
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 2
            Text {
                visible: chip.arrow !== ""
                text: chip.arrow
                color: chip.tone
                font.pixelSize: 11
                font.weight: Font.Bold
            }
            Text {
                textFormat: Text.PlainText
                text: chip.text
                color: chip.tone
                font.family: Theme.faceNotoSans
                font.pixelSize: 11
                font.weight: Font.Bold
            }
        }
    }

    Column {
        id: column
        width: parent.width
        spacing: 12

        Heading {
            visible: !!(card.presenter && card.presenter.hasSectors)
            text: qsTrId("compareLapsSectorTimes")
        }
        Text {
            objectName: "compareLapsNoSectors"
            visible: !!(card.presenter && !card.presenter.hasSectors)
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTrId("compareLapsSectorDataNotAvailable")
            color: "#9E9E9E"
            font.family: Theme.faceNotoSans
            font.pixelSize: 13
        }
        Repeater {
            model: card.presenter ? card.presenter.sectorRows : []
            Column {
                required property var modelData
                objectName: "compareLapsSector_" + modelData.number
                width: column.width
                spacing: 6
                Item {
                    width: parent.width
                    height: Math.max(sectorTitle.implicitHeight, sectorChip.implicitHeight)
                    Text {
                        id: sectorTitle
                        anchors.left: parent.left
                        anchors.right: sectorChip.visible ? sectorChip.left : parent.right
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: qsTrId("compareLapsSector").replace("@number", modelData.number)
                        color: "#C4C4C4"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                    }
                    Chip {
                        id: sectorChip
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: modelData.delta !== ""
                        text: modelData.delta
                        tone: modelData.deltaColor
                        arrow: modelData.deltaUp ? "\u2191" : "\u2193"
                    }
                }
                Tiles {
                    width: parent.width
                    value1: modelData.time1
                    value2: modelData.time2
                    color1: modelData.time1Color
                    color2: modelData.time2Color
                }
            }
        }

        ThinDivider {
            width: parent.width
        }
        Heading {
            text: qsTrId("compareLapsLapInsights")
        }
        Repeater {
            model: card.presenter ? card.presenter.insightRows : []
            Column {
                required property var modelData
                objectName: "compareLapsInsight_" + modelData.titleKey
                width: column.width
                spacing: 6
                Item {
                    width: parent.width
                    height: Math.max(insightTitle.implicitHeight, insightChip.implicitHeight)
                    Text {
                        id: insightTitle
                        anchors.left: parent.left
                        anchors.right: insightChip.visible ? insightChip.left : parent.right
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: qsTrId(modelData.titleKey).toUpperCase()
                        color: "#C4C4C4"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                    }
                    Chip {
                        id: insightChip
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: modelData.chip !== ""
                        text: modelData.chip + (modelData.chipUnitKey !== "" ? " " + qsTrId(modelData.chipUnitKey) : "")
                    }
                }
                Tiles {
                    width: parent.width
                    value1: modelData.value1
                    value2: modelData.value2
                }
            }
        }
    }
}
