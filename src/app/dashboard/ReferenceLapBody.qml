import QtQuick
import Halvex.Theme

// The reference-lap chooser: the session's best lap or its last lap, as one
// rounded block of two rows with a round marker each, and a help line. The
// choice is stored at once by the presenter.
Column {
    id: body

    property var presenter

    spacing: 8

    Rectangle {
        width: body.width
        height: 2 * 48 + 1
        radius: 10
        color: "#262626"

        Column {
            anchors.fill: parent
            Repeater {
                model: [
                    { key: "bestLap", text: qsTrId("referenceLapBestLap") },
                    { key: "lastLap", text: qsTrId("referenceLapLastLap") }
                ]
                Column {
                    width: parent.width
                    Rectangle {
                        visible: index === 1
                        width: parent.width
                        height: 1
                        color: "#33FFFFFF"
                    }
                    Item {
                        width: parent.width
                        height: 48
                        readonly property bool chosen: body.presenter && body.presenter.referenceLap === modelData.key
                        Rectangle {
                            id: marker
                            x: 14
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24
                            height: 24
                            radius: 12
                            color: parent.chosen ? "#FF4500" : "#1D1D1D"
                            border.color: "#FF4500"
                            border.width: parent.chosen ? 0 : 2
                            Text {
                                anchors.centerIn: parent
                                visible: parent.parent.chosen
                                text: "\u2713"
                                color: "white"
                                font.pixelSize: 14
                                font.weight: Font.Bold
                            }
                        }
                        Text {
                            anchors.left: marker.right
                            anchors.leftMargin: 12
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.text
                            color: "white"
                            elide: Text.ElideRight
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 14
                        }
                        TapHandler { onTapped: body.presenter.chooseReferenceLap(modelData.key) }
                    }
                }
            }
        }
    }
    Text {
        width: body.width
        text: qsTrId("referenceLapHelpText")
        color: "#9E9E9E"
        wrapMode: Text.WordWrap
        font.family: Theme.faceNotoSans
        font.pixelSize: 12
    }
}
