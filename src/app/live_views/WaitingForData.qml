import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.LiveViews

// What a live screen shows until telemetry flows: a loading indicator, the
// UDP port to send telemetry to with a live dot, a hint and a link to the
// game's help page. The page binds `telemetryReceiving` to the data
// controller's flag; only the dot depends on it.
Item {
    id: waiting

    property int port
    property int game: GameId.ForzaMotorsport
    // Dark texts and pill, for a light page background.
    property bool lightTheme: false
    property bool telemetryReceiving: false
    property bool running: true
    // A text key said in the accent colour under the hint ("": nothing), such
    // as why the game's telemetry is turned away.
    property string noticeKey: ""

    readonly property color textColor: lightTheme ? "#2E2A2A" : "white"

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width
        spacing: 0

        LoadingCircle {
            anchors.horizontalCenter: parent.horizontalCenter
            diameter: 36
            running: waiting.running
        }
        Item { width: 1; height: 20 }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("waitingForData")
            color: waiting.textColor
            font.family: Theme.faceNotoSans
            font.pixelSize: 18
            font.weight: 900
        }
        Item { width: 1; height: 12 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("waitingForDataUdp")
                color: waiting.textColor
                font.family: Theme.faceNotoSans
                font.pixelSize: 14
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: pill.implicitWidth + 20
                height: 24
                radius: 12
                color: waiting.lightTheme ? "#2E2A2A" : "#1FFFFFFF"
                Row {
                    id: pill
                    anchors.centerIn: parent
                    spacing: 6
                    Rectangle {
                        objectName: "liveDot"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 7
                        height: 7
                        radius: 3.5
                        color: waiting.telemetryReceiving ? "#00FF15" : "#F9172B"
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: String(waiting.port)
                        color: "white"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 12
                        font.letterSpacing: 2
                        maximumLineCount: 1
                    }
                }
            }
        }
        Item { width: 1; height: 12 }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(0, column.width - 120)
            text: qsTrId("waitingForDataHint")
            color: waiting.lightTheme ? "#2E2A2A" : "#C4C4C4"
            font.family: Theme.faceNotoSans
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Item { width: 1; height: 10; visible: waiting.noticeKey !== "" }
        Text {
            objectName: "waitingNotice"
            visible: waiting.noticeKey !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(0, column.width - 120)
            textFormat: Text.PlainText
            text: waiting.noticeKey !== "" ? qsTrId(waiting.noticeKey) : ""
            color: "#FF4500"
            font.family: Theme.faceNotoSans
            font.pixelSize: 13
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        // The link's tap area reaches 30 px beyond its text on every side.
        Item {
            objectName: "helpLink"
            anchors.horizontalCenter: parent.horizontalCenter
            width: help.implicitWidth + 60
            height: help.implicitHeight + 60
            Text {
                id: help
                anchors.centerIn: parent
                text: qsTrId("waitingForDataHelp")
                color: "#FF4500"
                font.family: Theme.faceNotoSans
                font.pixelSize: 11
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: Qt.openUrlExternally(LiveViews.helpPageUrl(waiting.game))
            }
        }
    }
}
