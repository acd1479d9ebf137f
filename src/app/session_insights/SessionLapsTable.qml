import QtQuick
import Halvex.Theme

// The session's laps table: the heading row in black at 40 % opacity and
// one row per lap from the page's `lapRows` (lap, time with the lap type's
// badge, the three sectors, "#position"), a session best in purple and
// semi-bold. The text is selectable; a row opens nothing. It keeps its own
// width (implicitWidth); the page scrolls it sideways in a narrow card.
Item {
    id: table

    property var rows: []

    readonly property var columnWidths: [70, 230, 120, 120, 120, 130]
    readonly property real naturalWidth: columnWidths.reduce((a, b) => a + b, 0) + 24
    readonly property color purple: "#AB47BC"

    implicitWidth: naturalWidth
    implicitHeight: body.implicitHeight

    // The share of the width each column takes when the table is wider
    // than its natural width.
    function columnWidth(i) {
        return columnWidths[i] * (width - 24) / (naturalWidth - 24)
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 10
        color: "transparent"
        clip: true

        Column {
            id: body
            width: parent.width

            Rectangle {
                width: parent.width
                height: 40
                radius: 10
                color: Qt.rgba(0, 0, 0, 0.4)
                Row {
                    x: 12
                    height: parent.height
                    Repeater {
                        model: ["sessionInsightsTableLap", "sessionInsightsTableLapTime",
                                "sessionInsightsTableSector1", "sessionInsightsTableSector2",
                                "sessionInsightsTableSector3", "sessionInsightsTablePosition"]
                        Text {
                            width: table.columnWidth(index)
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: index === 5 ? Text.AlignRight : Text.AlignLeft
                            textFormat: Text.PlainText
                            text: qsTrId(modelData)
                            color: "white"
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
                    objectName: "sessionLapRow_" + index
                    required property var modelData
                    required property int index
                    width: body.width
                    height: 36

                    Row {
                        x: 12
                        height: parent.height
                        TextEdit {
                            width: table.columnWidth(0)
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            readOnly: true
                            selectByMouse: true
                            textFormat: TextEdit.PlainText
                            text: modelData.lap
                            color: "white"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 13
                        }
                        Item {
                            width: table.columnWidth(1)
                            height: parent.height
                            Row {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 8
                                TextEdit {
                                    objectName: "lapTime"
                                    anchors.verticalCenter: parent.verticalCenter
                                    readOnly: true
                                    selectByMouse: true
                                    textFormat: TextEdit.PlainText
                                    text: modelData.time
                                    color: modelData.bestTime ? table.purple : "white"
                                    font.family: Theme.faceNotoSans
                                    font.pixelSize: 13
                                    font.weight: modelData.bestTime ? Font.DemiBold : Font.Normal
                                }
                                Rectangle {
                                    objectName: "lapTypeBadge"
                                    visible: modelData.badge !== ""
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: badgeText.implicitWidth + 10
                                    height: badgeText.implicitHeight + 4
                                    radius: 4
                                    color: modelData.badgeColor !== "" ? modelData.badgeColor : "transparent"
                                    TextEdit {
                                        id: badgeText
                                        anchors.centerIn: parent
                                        readOnly: true
                                        selectByMouse: true
                                        textFormat: TextEdit.PlainText
                                        text: modelData.badge
                                        color: "white"
                                        font.family: Theme.faceNotoSans
                                        font.pixelSize: 10
                                        font.weight: Font.DemiBold
                                    }
                                }
                            }
                        }
                        Repeater {
                            model: modelData.sectors
                            TextEdit {
                                objectName: "sector" + (index + 1)
                                width: table.columnWidth(2 + index)
                                height: 36
                                verticalAlignment: Text.AlignVCenter
                                readOnly: true
                                selectByMouse: true
                                textFormat: TextEdit.PlainText
                                text: modelData.text
                                color: modelData.best ? table.purple : "white"
                                font.family: Theme.faceNotoSans
                                font.pixelSize: 13
                                font.weight: modelData.best ? Font.DemiBold : Font.Normal
                            }
                        }
                        TextEdit {
                            objectName: "position"
                            width: table.columnWidth(5)
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: Text.AlignRight
                            readOnly: true
                            selectByMouse: true
                            textFormat: TextEdit.PlainText
                            text: modelData.position
                            color: "white"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 13
                        }
                    }
                }
            }
        }
    }
}
