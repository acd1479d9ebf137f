import QtQuick
import Halvex.Theme

// The lap list (140 wide, rows 30 high and 2 apart): the newest ten laps,
// newest first, each with its number and time; a pit lap amber, a lap equal
// to the session's best purple, others on a dark diagonal fill. The rows are
// OverlayTimingPresenter's `lapRows`.
Item {
    id: panel

    property QtObject overlay: null

    Column {
        objectName: "rows"
        width: parent.width
        spacing: 2
        topPadding: 2

        Repeater {
            model: panel.overlay ? panel.overlay.timing.lapRows : []

            delegate: Rectangle {
                required property var modelData

                objectName: "lapRow" + modelData.lapNumber
                width: panel.width
                height: 30
                radius: 4
                color: modelData.filled ? modelData.fill : "transparent"

                Rectangle {
                    anchors.fill: parent
                    radius: 4
                    visible: !parent.modelData.filled
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0.0; color: "#D9262628" }
                        GradientStop { position: 1.0; color: "#B30E0E10" }
                    }
                }
                Text {
                    id: number

                    x: 4
                    width: 22
                    height: parent.height
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: String(parent.modelData.lapNumber)
                    color: "white"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 14
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    textFormat: Text.PlainText
                    style: Text.Raised
                    styleColor: "#99000000"
                }
                Rectangle {
                    x: number.x + number.width + 4
                    y: 6
                    width: 1
                    height: parent.height - 12
                    color: "#80FFFFFF"
                }
                Text {
                    x: number.x + number.width + 9
                    width: parent.width - x - 4
                    height: parent.height
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: parent.modelData.lapTime
                    color: "white"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 16
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    textFormat: Text.PlainText
                    style: Text.Raised
                    styleColor: "#99000000"
                }
            }
        }
    }
}
