import QtQuick
import Halvex.Theme
import Halvex.Settings

// A question before a change: the title, the text, Cancel and the change's
// button.
Rectangle {
    id: dialog

    property string title: ""
    property string text: ""
    property string cancelText: ""
    property string confirmText: ""

    signal confirmed()
    signal dismissed()

    implicitWidth: 400
    implicitHeight: column.implicitHeight + 48
    radius: 20
    color: "#2A2626"
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.1)

    Column {
        id: column
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 14

        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: dialog.title
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 20
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: dialog.text
            color: "#D0D0D0"
            font.family: Theme.faceNotoSans
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        Row {
            anchors.right: parent.right
            spacing: 10
            SettingsButton {
                objectName: "questionCancel"
                text: dialog.cancelText
                filled: false
                onClicked: dialog.dismissed()
            }
            SettingsButton {
                objectName: "questionConfirm"
                text: dialog.confirmText
                onClicked: dialog.confirmed()
            }
        }
    }
}
