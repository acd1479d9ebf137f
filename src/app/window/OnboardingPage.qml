import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The username screen: the icon, the welcome, the username field with its
// availability indicator and message, and the Continue button. Everything
// it shows comes from the presenter (app/window/onboarding_presenter.h); the
// field hands each change to it, the button and Enter call its submit().
GradientScaffold {
    id: screen

    property QtObject presenter: null
    property real topInset: 0
    property bool animate: true

    readonly property string message: presenter ? presenter.validationMessage : ""
    readonly property bool canSubmit: presenter ? presenter.canSubmit : false
    readonly property bool submitting: presenter ? presenter.submitting : false

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: screen.topInset / 2
        width: Math.min(screen.width - 48, 400)
        spacing: 14

        SvgBox {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            height: 100
            crop: false
            source: "qrc:/halvex/qml/Halvex/Window/icons/halvex.svg"
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTrId("welcomeToHalvex")
            color: "white"
            font.family: Theme.faceNotoSans
            font.bold: true
            font.pixelSize: 28
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTrId("chooseYourUserName")
            color: Qt.rgba(1, 1, 1, 0.7)
            font.family: Theme.faceNotoSans
            font.pixelSize: 16
        }
        Item {
            width: 1
            height: 6
        }

        Rectangle {
            id: field
            width: parent.width
            height: 52
            radius: 10
            color: Qt.rgba(1, 1, 1, 0.06)
            border.width: screen.message !== "" ? 2 : 1
            border.color: screen.message !== "" ? "#E53935" : (input.activeFocus ? Theme.accent : Qt.rgba(1, 1, 1, 0.2))

            SvgBox {
                id: atSign
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                crop: false
                source: "qrc:/halvex/qml/Halvex/Window/icons/at_sign.svg"
            }
            TextInput {
                id: input
                objectName: "userNameField"
                anchors.left: atSign.right
                anchors.leftMargin: 10
                anchors.right: indicator.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                focus: true
                clip: true
                color: "white"
                selectionColor: Theme.accent
                font.family: Theme.faceReadexPro
                font.pixelSize: 16
                text: screen.presenter ? screen.presenter.userName : ""
                onTextEdited: if (screen.presenter) screen.presenter.userName = text
                onAccepted: if (screen.presenter) screen.presenter.submit()

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: input.text.length === 0
                    textFormat: Text.PlainText
                    text: qsTrId("userName")
                    color: Qt.rgba(1, 1, 1, 0.4)
                    font: input.font
                }
            }
            Item {
                id: indicator
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20

                LoadingCircle {
                    anchors.centerIn: parent
                    diameter: 20
                    visible: screen.presenter ? screen.presenter.checkingAvailability : false
                    running: visible && screen.animate
                }
                SvgBox {
                    anchors.fill: parent
                    crop: false
                    visible: screen.presenter ? (!screen.presenter.checkingAvailability
                                                 && screen.presenter.showCheckMark) : false
                    source: "qrc:/halvex/qml/Halvex/Window/icons/check.svg"
                }
            }
        }
        Text {
            width: parent.width
            visible: screen.message !== ""
            leftPadding: 14
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: screen.message !== "" ? qsTrId(screen.message) : ""
            color: "#EF5350"
            font.family: Theme.faceReadexPro
            font.pixelSize: 13
        }

        Rectangle {
            objectName: "continueButton"
            width: parent.width
            height: 52
            radius: 10
            color: Theme.accent
            opacity: screen.canSubmit ? (submitArea.pressed ? 0.85 : 1) : 0.5

            Text {
                anchors.centerIn: parent
                visible: !screen.submitting
                textFormat: Text.PlainText
                text: qsTrId("continue")
                color: "white"
                font.family: Theme.faceReadexPro
                font.weight: Font.DemiBold
                font.pixelSize: 16
            }
            LoadingCircle {
                anchors.centerIn: parent
                diameter: 24
                visible: screen.submitting
                running: visible && screen.animate
            }
            MouseArea {
                id: submitArea
                anchors.fill: parent
                enabled: screen.canSubmit
                cursorShape: Qt.PointingHandCursor
                onClicked: screen.presenter.submit()
            }
        }
    }
}
