import QtQuick
import Halvex.Theme
import Halvex.Widgets

// A table of best laps: class, car, lap time, session and date under a
// darkened heading row. In a card wider than 750 it takes the card's width;
// otherwise it keeps its natural width in a sideways scroller, which moves
// together with the other table's (the presenter's tableScrolled and
// scrollTableTo).
Item {
    id: table

    property QtObject presenter: null
    property int tableIndex: 0 // 0: by class, 1: overall
    property var rows: []
    readonly property bool scrolls: presenter !== null && presenter.tablesScroll(width)

    // Below the 750 of a narrow card, so a card just wider never cuts it.
    readonly property real naturalWidth: 740
    readonly property real contentWidth: scrolls ? naturalWidth : Math.max(width, naturalWidth)
    readonly property var columns: [
        { key: "trackStatsColumnClass", width: 90 },
        { key: "trackStatsColumnCar", width: contentWidth - 90 - 110 - 110 - 220 },
        { key: "trackStatsColumnLapTime", width: 110 },
        { key: "trackStatsColumnSession", width: 110 },
        { key: "trackStatsColumnDate", width: 220 }
    ]

    implicitHeight: body.height

    Flickable {
        id: scroller
        objectName: "trackStatsTable" + table.tableIndex
        anchors.fill: parent
        contentWidth: table.contentWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        interactive: table.scrolls
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onContentXChanged: if (table.scrolls && table.presenter) table.presenter.tableScrolled(table.tableIndex, contentX)

        Connections {
            target: table.presenter
            function onScrollTableTo(index, offset) {
                if (index === table.tableIndex && table.scrolls)
                    scroller.contentX = Math.max(0, Math.min(offset, scroller.contentWidth - scroller.width))
            }
        }

        Column {
            id: body
            width: table.contentWidth

            Rectangle {
                width: parent.width
                height: 40
                color: "#4D000000"
                Row {
                    x: 12
                    height: parent.height
                    Repeater {
                        model: table.columns
                        Text {
                            required property var modelData
                            required property int index
                            width: modelData.width - (index === 0 ? 12 : 0)
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            textFormat: Text.PlainText
                            text: qsTrId(modelData.key)
                            color: "#BDBDBD"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                        }
                    }
                }
            }
            Repeater {
                model: table.rows
                Item {
                    id: line
                    required property var modelData
                    required property int index
                    width: body.width
                    height: 48
                    Row {
                        x: 12
                        height: parent.height
                        Item {
                            width: table.columns[0].width - 12
                            height: parent.height
                            CarPI {
                                anchors.verticalCenter: parent.verticalCenter
                                classColor: Labels.classColor(line.modelData.carClass)
                                carClass: line.modelData.carClass
                                performanceIndex: line.modelData.performanceIndex
                                showPerformanceIndex: line.modelData.showPerformanceIndex
                            }
                        }
                        Text {
                            width: table.columns[1].width
                            height: parent.height
                            rightPadding: 12
                            verticalAlignment: Text.AlignVCenter
                            textFormat: Text.PlainText
                            text: line.modelData.carName
                            color: "white"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 14
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                        Text {
                            width: table.columns[2].width
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            textFormat: Text.PlainText
                            text: line.modelData.lapTime
                            color: "white"
                            font.family: Theme.faceReadexPro
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                        }
                        Item {
                            width: table.columns[3].width
                            height: parent.height
                            SessionTypeChip {
                                anchors.verticalCenter: parent.verticalCenter
                                sessionType: line.modelData.sessionType
                            }
                        }
                        Text {
                            width: table.columns[4].width
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            textFormat: Text.PlainText
                            text: line.modelData.date
                            color: "#E0E0E0"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 13
                            elide: Text.ElideRight
                        }
                    }
                    ThinDivider {
                        visible: line.index < table.rows.length - 1
                        anchors.bottom: parent.bottom
                        width: parent.width
                    }
                }
            }
        }
    }
}
