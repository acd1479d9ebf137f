import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The sector notification (170 x 95): shown for a few seconds after each
// sector (always in editing mode), fading in and out over 400 ms. On top
// the final-lap banner or the blinking call to pit this lap, then the time
// of the sector just completed and its delta to the session's best sector.
// The values are OverlayTimingPresenter's `notification`; the blink is the
// frame's 700 ms `blink`.
Item {
    id: panel

    property QtObject overlay: null

    readonly property var v: overlay ? overlay.timing.notification : ({})

    opacity: v.visible ? 1.0 : 0.0
    Behavior on opacity { NumberAnimation { duration: 400 } }

    component Shown: Text {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "white"
        font.family: Theme.faceNotoSans
        font.bold: true
        font.pixelSize: 20
        fontSizeMode: Text.Fit
        minimumPixelSize: 6
        maximumLineCount: 1
        textFormat: Text.PlainText
        style: Text.Raised
        styleColor: "#B3000000"
    }

    Column {
        width: parent.width
        spacing: 5

        Rectangle {
            objectName: "banner"
            width: parent.width
            height: 30
            radius: 4
            visible: panel.v.banner === "finalLap" || panel.v.banner === "pitCall"
            color: panel.v.banner === "finalLap" ? "#FFFF4500" : "#FFF5A40D"
            opacity: panel.v.banner === "pitCall" && panel.overlay && !panel.overlay.blink ? 0.2 : 1.0

            Shown {
                objectName: "bannerText"
                text: panel.v.banner === "finalLap" ? qsTrId("mainOverlayFinalLap")
                                                     : qsTrId("mainOverlayPitInThisLap2")
            }
        }
        Row {
            width: parent.width
            height: 35
            spacing: 5

            GradientBox {
                objectName: "sectorTime"
                width: panel.v.deltaShown ? (parent.width - parent.spacing) / 2 : parent.width
                height: 35
                radius: 4
                stops: [{position: 0.0, color: "#CC202024"}, {position: 1.0, color: "#8C0C0C0E"}]

                Shown {
                    text: panel.v.sectorTime || ""
                }
            }
            Rectangle {
                objectName: "sectorDelta"
                visible: panel.v.deltaShown || false
                width: parent.width - parent.spacing - (parent.width - parent.spacing) / 2
                height: 35
                radius: 4
                color: panel.v.deltaColor || "transparent"

                Shown {
                    text: panel.v.deltaText || ""
                }
            }
        }
    }
}
