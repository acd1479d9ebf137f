import QtQuick
import Halvex.Theme

// The delta panel (250 x 230): the optimal lap, the session's best sectors
// (purple), the best lap, the lap and race length, the current lap, the live
// sectors in their colours and the live delta's bar with its text. Every
// value is OverlayTimingPresenter's `deltaPanel`.
Rectangle {
    id: panel

    property QtObject overlay: null

    readonly property var v: overlay ? overlay.timing.deltaPanel : ({})

    radius: 8
    gradient: Gradient {
        GradientStop { position: 0.0; color: "#E6222226" }
        GradientStop { position: 1.0; color: "#E6121214" }
    }

    component Label: Text {
        color: "white"
        font.family: Theme.faceNotoSans
        font.pixelSize: 14
        font.bold: true
        textFormat: Text.PlainText
        style: Text.Raised
        styleColor: "#99000000"
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    component Row2: Item {
        property alias label: left.text
        property alias value: right.text

        width: parent.width
        height: 22

        Label {
            id: left
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 0.45
            color: "#C4C4C4"
            font.pixelSize: 13
        }
        Label {
            id: right
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 0.55
            horizontalAlignment: Text.AlignRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
        }
    }

    component SectorRow: Row {
        id: sectorRow

        property var boxes: []
        property bool purple: false

        width: parent.width
        height: 18
        spacing: 4

        Repeater {
            model: 3

            Rectangle {
                required property int index

                readonly property var box: sectorRow.boxes[index]

                width: (sectorRow.width - 2 * sectorRow.spacing) / 3
                height: 18
                radius: 3
                color: sectorRow.purple ? "#FF613BBF" : (box && box.timed ? box.color : "transparent")
                border.width: 1
                border.color: "#40FFFFFF"

                // The neutral fill of a box without a time.
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 1
                    radius: 2
                    visible: !sectorRow.purple && !(parent.box && parent.box.timed)
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: "#26FFFFFF" }
                        GradientStop { position: 1.0; color: "#0DFFFFFF" }
                    }
                }
                Label {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 12
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 7
                    text: sectorRow.purple ? (sectorRow.boxes[parent.index] || "")
                                           : (parent.box ? parent.box.text : "")
                }
            }
        }
    }

    component Divider: Rectangle {
        width: parent.width
        height: 1
        color: "#33FFFFFF"
    }

    Column {
        id: rows

        anchors.fill: parent
        anchors.margins: 8
        spacing: 4

        Row2 {
            objectName: "optimalRow"
            label: qsTrId("mainOverlayOptimal")
            value: panel.v.optimal || ""
        }
        SectorRow {
            objectName: "bestSectors"
            purple: true
            boxes: panel.v.bestSectors || []
        }
        Row2 {
            objectName: "bestLapRow"
            label: qsTrId("overlayBestLap")
            value: panel.v.bestLap || ""
        }
        Divider {}
        Row2 {
            objectName: "lapRow"
            label: qsTrId("mainOverlayLapTitle")
            value: panel.v.lapText || ""
        }
        Divider {}
        Row2 {
            objectName: "currentRow"
            label: qsTrId("mainOverlayCurrentLapTime")
            value: panel.v.current || ""
        }
        SectorRow {
            objectName: "liveSectors"
            boxes: panel.v.liveSectors || []
        }
        Item {
            id: deltaRow

            objectName: "deltaRow"
            width: parent.width
            height: rows.height - y

            Rectangle {
                objectName: "deltaRowBar"
                anchors.verticalCenter: parent.verticalCenter
                x: panel.v.deltaAnchorRight === false ? 0 : parent.width - width
                height: 40
                radius: 4
                width: parent.width * (panel.v.deltaFraction || 0)
                color: panel.v.deltaColor || "transparent"

                Behavior on width { NumberAnimation { duration: 300 } }
                Behavior on color { ColorAnimation { duration: 300 } }
            }
            Label {
                objectName: "deltaText"
                anchors.centerIn: parent
                height: 50
                font.pixelSize: 30
                font.bold: true
                text: panel.v.deltaText || ""
            }
        }
    }
}
