import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The comparison's lap card: the track of lap 1's session, then each lap's
// column (a short bar and "Lap N" in the lap's colour, its time in large
// type, its car), a divider and the gap, lap 2's time minus lap 1's. The
// presenter is the ComparisonPresenter (its lapCard).
GradientCard {
    id: card

    property QtObject presenter: null
    readonly property var info: presenter ? presenter.lapCard : ({})
    readonly property var laps: info.laps !== undefined ? info.laps : []
    readonly property var lapColors: ["#0074D4", "#F5A40D"]

    padding: 16
    implicitHeight: column.implicitHeight + topPadding + bottomPadding

    Column {
        id: column
        width: parent.width
        spacing: 14

        TrackName {
            objectName: "compareLapsTrackName"
            width: parent.width
            trackOrdinal: card.info.trackOrdinal !== undefined ? card.info.trackOrdinal : -1
            gameId: card.info.trackGame !== undefined ? card.info.trackGame : GameId.ForzaMotorsport
            sizeScale: 0.7
        }

        Repeater {
            model: card.laps
            Column {
                required property var modelData
                required property int index
                objectName: "compareLapsLapColumn_" + index
                width: column.width
                spacing: 6
                Row {
                    spacing: 8
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 4
                        height: 16
                        radius: 2
                        color: card.lapColors[index]
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: qsTrId("compareLapsLapNumber").replace("@lapNumber", modelData.number)
                        color: card.lapColors[index]
                        font.family: Theme.faceReadexPro
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }
                }
                Text {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: modelData.time
                    color: "white"
                    font.family: Theme.faceReadexPro
                    font.pixelSize: 26
                    font.weight: Font.Bold
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                }
                CarName {
                    width: parent.width
                    carOrdinal: modelData.carOrdinal
                    carClass: modelData.carClass
                    carPerformanceIndex: modelData.carPerformanceIndex
                    gameId: modelData.game
                    sizeScale: 0.7
                }
            }
        }

        ThinDivider {
            width: parent.width
        }

        Item {
            width: parent.width
            height: Math.max(gapLabel.implicitHeight, gapValue.implicitHeight)
            Text {
                id: gapLabel
                anchors.left: parent.left
                anchors.right: gapValue.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: qsTrId("compareLapsGap").toUpperCase()
                color: "#C4C4C4"
                font.family: Theme.faceNotoSans
                font.pixelSize: 12
                font.weight: Font.DemiBold
            }
            Text {
                id: gapValue
                objectName: "compareLapsGapValue"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: card.info.gap !== undefined ? card.info.gap : ""
                color: "white"
                font.family: Theme.faceReadexPro
                font.pixelSize: 16
                font.weight: Font.Bold
            }
        }
    }
}
