import QtQuick
import Halvex.Theme
import Halvex.Settings

// The key combination capture dialog over its presenter
// (app/input_bindings/keyboard_capture_presenter.h): the title, the message,
// the combination typed so far in a frame, the tip, Cancel and Confirm. Only
// its own item takes the keys, focused once it is shown; every key event it
// gets goes to the presenter and no further (Escape and Tab included).
Rectangle {
    id: dialog

    property QtObject presenter: null

    implicitWidth: 420
    implicitHeight: column.implicitHeight + 48
    radius: 20
    color: "#2A2626"
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.1)

    Item {
        id: keys
        objectName: "keyCaptureKeys"
        focus: true
        Keys.onPressed: (event) => {
            if (dialog.presenter)
                dialog.presenter.keyPressed(event.key, event.isAutoRepeat)
            event.accepted = true
        }
        Keys.onReleased: (event) => {
            if (dialog.presenter)
                dialog.presenter.keyReleased(event.key, event.isAutoRepeat)
            event.accepted = true
        }
    }
    Component.onCompleted: keys.forceActiveFocus()

    Column {
        id: column
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 14

        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: qsTrId("inputBindingSettingsCaptureKeyTitle")
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 20
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: qsTrId("inputBindingSettingsCaptureKeyMessage")
            color: "#D0D0D0"
            font.family: Theme.faceNotoSans
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        Rectangle {
            width: parent.width
            height: 64
            radius: 12
            color: "#1E1B1B"
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.25)
            Text {
                objectName: "keyCaptureCombination"
                anchors.centerIn: parent
                width: parent.width - 24
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                readonly property string combination: dialog.presenter ? dialog.presenter.combination : ""
                text: combination !== "" ? combination : qsTrId("inputBindingSettingsWaitingForInput")
                color: combination !== "" ? "white" : "#9A9A9A"
                font.family: Theme.faceNotoSans
                font.pixelSize: 20
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: qsTrId("inputBindingSettingsCaptureKeyTip")
            color: "#A8A8A8"
            font.family: Theme.faceNotoSans
            font.pixelSize: 12
            font.italic: true
            wrapMode: Text.Wrap
        }
        Row {
            anchors.right: parent.right
            spacing: 10
            SettingsButton {
                objectName: "keyCaptureCancel"
                text: qsTrId("inputBindingSettingsCaptureKeyCancel")
                filled: false
                onClicked: if (dialog.presenter) dialog.presenter.cancel()
            }
            SettingsButton {
                objectName: "keyCaptureConfirm"
                text: qsTrId("inputBindingSettingsCaptureKeyConfirm")
                enabled: dialog.presenter ? dialog.presenter.canConfirm : false
                onClicked: if (dialog.presenter && enabled) dialog.presenter.confirm()
            }
        }
    }
}
