import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The recording's questions and notices over the whole window, as the
// presenter (app/window/recording_prompts_presenter.h) holds them: the
// session-type question as a dialog over a dimmed window (a tap beside it
// closes it unanswered), and the notice at the top centre, clear of the
// record buttons (the rail's and the dashboard's sit at the sides, the
// recording page's below its table); the presenter keeps it hidden while the
// question is open. Both texts are keys of the translation table.
Item {
    id: prompts

    property QtObject presenter: null
    readonly property bool questionOpen: presenter ? presenter.questionOpen : false
    readonly property bool noticeVisible: presenter ? presenter.noticeVisible : false

    Rectangle {
        anchors.fill: parent
        visible: prompts.questionOpen
        color: Theme.withOpacity("black", 0.54)
        MouseArea {
            anchors.fill: parent
            onClicked: prompts.presenter.dismissQuestion()
        }
    }

    GradientScaffold {
        id: question
        visible: prompts.questionOpen
        anchors.centerIn: parent
        width: parent.width * 0.75
        height: parent.height * 0.75
        topLeftRadius: 30
        topRightRadius: 30
        bottomLeftRadius: 30
        bottomRightRadius: 30

        // Taps on the dialog stay in it.
        MouseArea { anchors.fill: parent }

        Column {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 520)
            spacing: 24

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: qsTrId("selectSessionTypeTitle")
                color: "white"
                font.family: Theme.faceNotoSans
                font.bold: true
                font.pixelSize: 26
            }
            Grid {
                id: choices
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 2
                spacing: 14
                readonly property real cell: (parent.width - spacing) / 2

                Repeater {
                    model: prompts.presenter ? prompts.presenter.sessionTypes : []
                    Rectangle {
                        objectName: "sessionTypeChoice"
                        width: choices.cell
                        height: 56
                        radius: 14
                        color: Labels.sessionTypeColor(modelData.type)
                        opacity: press.pressed ? 0.8 : 1

                        Text {
                            anchors.centerIn: parent
                            width: parent.width - 16
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: qsTrId(modelData.label)
                            color: "white"
                            font.family: Theme.faceReadexPro
                            font.bold: true
                            font.pixelSize: 18
                        }
                        MouseArea {
                            id: press
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: prompts.presenter.chooseSessionType(modelData.type)
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: notice
        objectName: "recordingNotice"
        visible: prompts.noticeVisible
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 12
        width: Math.min(parent.width - 32, 640)
        height: noticeText.implicitHeight + 32
        radius: 12
        color: "#2B2B2E"
        border.color: Theme.cardBorder

        Column {
            id: noticeText
            anchors.left: parent.left
            anchors.right: close.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 20
            anchors.rightMargin: 8
            spacing: 4

            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: prompts.presenter && prompts.presenter.noticeTitle !== "" ? qsTrId(prompts.presenter.noticeTitle) : ""
                color: "white"
                font.family: Theme.faceNotoSans
                font.bold: true
                font.pixelSize: 16
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: prompts.presenter && prompts.presenter.noticeMessage !== "" ? prompts.presenter.filledMessage(qsTrId(prompts.presenter.noticeMessage)) : ""
                color: "#D0FFFFFF"
                font.family: Theme.faceNotoSans
                font.pixelSize: 14
            }
        }
        Item {
            id: close
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            SvgBox {
                anchors.centerIn: parent
                width: 18
                height: 18
                crop: false
                source: "qrc:/halvex/qml/Halvex/Window/icons/close.svg"
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: prompts.presenter.dismissNotice()
            }
        }
    }
}
