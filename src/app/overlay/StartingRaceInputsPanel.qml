import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.LiveViews

// The starting-race inputs (250 x 105, Forza Motorsport before the start
// line): the starting tyre among Soft, Medium and Hard, the race length in
// laps, and how to change them. No controls: the overlay's input actions
// set both. The values are OverlayTimingPresenter's `startingInputs`.
Item {
    id: panel

    property QtObject overlay: null

    readonly property var v: overlay ? overlay.timing.startingInputs : ({})

    component Label: Text {
        color: "white"
        font.family: Theme.faceNotoSans
        font.pixelSize: 16
        font.bold: true
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    GradientBox {
        id: box

        width: 250
        height: 74
        topLeftRadius: 4
        topRightRadius: 4
        bottomLeftRadius: 0
        bottomRightRadius: 0
        stops: [{position: 0.0, color: "#F0202024"}, {position: 1.0, color: "#F0101012"}]

        Row {
            x: 10
            y: 6
            height: 30
            spacing: 8

            Label {
                width: 250 - 20 - 3 * 21 - 3 * 8
                height: parent.height
                text: qsTrId("mainOverlayCurrentTire")
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
            }
            Repeater {
                model: [TireType.Soft, TireType.Medium, TireType.Hard]

                delegate: TireCompoundWidget {
                    required property int modelData
                    required property int index

                    objectName: "tire" + index
                    anchors.verticalCenter: parent.verticalCenter
                    tire: modelData
                    size: 16
                    isActive: panel.v.selectedTire === index + 1
                }
            }
        }
        Row {
            x: 10
            y: 40
            height: 28
            spacing: 8

            Label {
                width: 250 - 20 - 24 - 2 * 8 - laps.width
                height: parent.height
                text: qsTrId("mainOverlayTotalLaps")
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 20
                radius: 2
                color: "#FF2E2A2A"

                Label {
                    objectName: "totalLaps"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 12
                    font.weight: Font.ExtraBold
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 6
                    text: panel.v.totalLaps || ""
                }
            }
            Label {
                id: laps

                height: parent.height
                font.pixelSize: 14
                font.bold: false
                text: qsTrId("mainOverlayLaps")
            }
        }
    }
    Rectangle {
        y: box.height
        width: 250
        height: 1
        color: "#40FFFFFF"
    }
    Rectangle {
        y: box.height + 1
        width: 250
        height: 30
        color: "#F0141416"

        SvgBox {
            id: info

            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            crop: false
            source: "qrc:/halvex/qml/Halvex/Overlay/icons/info.svg"
        }
        Text {
            objectName: "helpText"
            x: info.x + info.width + 6
            width: parent.width - x - 6
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            fontSizeMode: Text.Fit
            minimumPixelSize: 6
            text: qsTrId("mainOverlayInputsHelpText")
            color: "#FFC4C4C4"
            font.family: Theme.faceNotoSans
            font.pixelSize: 10
            textFormat: Text.PlainText
        }
    }
}
