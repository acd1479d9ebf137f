import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The self-updater's card: nothing while no update is on offer and nothing
// was refused; else the title, "<app> <version> is available", why the
// update was refused (when it was), and the button of the updater's stage
// (Download, Preparing…, the download's progress, Restart) with the release
// notes beside it. A refused feed shows the refusal alone. Below 100 px of
// height only the texts show. The texts are fixed English texts of the
// updater.
Rectangle {
    id: card

    property QtObject presenter: null
    property bool compact: false
    property bool animate: true
    signal releaseNotesRequested()

    readonly property bool offered: presenter !== null && presenter.updateAvailable
    readonly property string failure: presenter ? presenter.updateFailure : ""
    readonly property string stage: presenter ? presenter.updateStage : "download"

    visible: offered || failure !== ""
    implicitWidth: 230
    implicitHeight: visible ? content.implicitHeight + 24 : 0
    radius: 8
    color: "#2E2A2A"

    Column {
        id: content
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 6

        Text {
            textFormat: Text.PlainText
            text: qsTrId(card.offered ? "updateCardAvailable" : "updateCardRefused")
            color: "white"
            font.family: Theme.faceNotoSans
            font.pixelSize: 14
            font.bold: true
        }
        Text {
            visible: card.offered
            width: parent.width
            textFormat: Text.PlainText
            text: card.presenter ? card.presenter.updateText : ""
            color: "#C4C4C4"
            font.family: Theme.faceNotoSans
            font.pixelSize: 12
            wrapMode: Text.WordWrap
        }
        Text {
            visible: card.failure !== ""
            width: parent.width
            textFormat: Text.PlainText
            text: card.failure
            color: "#FF8A65"
            font.family: Theme.faceNotoSans
            font.pixelSize: 12
            wrapMode: Text.WordWrap
        }
        Row {
            visible: card.offered && !card.compact
            spacing: 8
            Rectangle {
                id: button
                readonly property bool enabled: card.stage === "download" || card.stage === "restart"
                width: Math.min(content.width - 40, buttonRow.implicitWidth + 28)
                height: 32
                radius: 16
                color: enabled ? Theme.accent : Qt.rgba(1, 0.27, 0, 0.35)
                Row {
                    id: buttonRow
                    anchors.centerIn: parent
                    spacing: 6
                    SvgBox {
                        visible: card.stage === "download" || card.stage === "restart"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        source: "qrc:/halvex/qml/Halvex/Home/icons/"
                                + (card.stage === "restart" ? "restart" : "download") + ".svg"
                    }
                    Arc {
                        // A spinner while preparing; the download's share while downloading.
                        visible: card.stage === "preparing" || card.stage === "downloading"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        color: "white"
                        strokeWidth: 2
                        sweepAngle: card.stage === "downloading" && card.presenter
                                    ? Math.max(10, 360 * card.presenter.downloadProgress) : 270
                        RotationAnimation on rotation {
                            running: card.stage === "preparing" && card.animate
                            from: 0; to: 360; duration: 1000; loops: Animation.Infinite
                        }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: card.stage === "preparing" ? qsTrId("updateCardPreparing")
                            : card.stage === "downloading" ? (card.presenter ? card.presenter.downloadText : "")
                            : qsTrId(card.stage === "restart" ? "updateCardRestart" : "updateCardDownload")
                        color: "white"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 12
                        font.bold: true
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: button.enabled
                    onClicked: card.stage === "restart" ? card.presenter.restartApp()
                                                        : card.presenter.startDownload()
                }
            }
            Rectangle {
                width: 32
                height: 32
                radius: 16
                color: "#3A3535"
                SvgBox {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    source: "qrc:/halvex/qml/Halvex/Home/icons/notes.svg"
                }
                MouseArea {
                    id: notesArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: card.releaseNotesRequested()
                }
                Rectangle {
                    // "Release notes" tooltip.
                    visible: notesArea.containsMouse
                    y: -28
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: tip.implicitWidth + 12
                    height: 22
                    radius: 4
                    color: "#191919"
                    Text {
                        id: tip
                        anchors.centerIn: parent
                        text: qsTrId("updateCardReleaseNotes")
                        color: "white"
                        font.pixelSize: 11
                    }
                }
            }
        }
    }
}
