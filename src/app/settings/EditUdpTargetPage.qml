import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The target editor: the address row and the port row, each with its
// message under it while it does not pass, a gap, and Confirm. The fields
// take what the presenter's formatters let through (edit_udp_target_presenter.h).
GradientScaffold {
    id: page

    property QtObject presenter: null

    readonly property bool ready: presenter !== null

    // Clear of an on-screen keyboard.
    implicitHeight: form.implicitHeight + 48 + Qt.inputMethod.keyboardRectangle.height

    component FormRow: Item {
        id: formRow
        property string label: ""
        property string error: ""
        default property alias field: slot.data
        width: parent.width
        implicitHeight: 56 + (error !== "" ? errorText.implicitHeight + 4 : 0)
        Text {
            anchors.left: parent.left
            anchors.right: slot.left
            anchors.rightMargin: 12
            y: 28 - height / 2
            textFormat: Text.PlainText
            text: formRow.label
            color: "white"
            font.family: Theme.faceNotoSans
            font.pixelSize: 15
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Item {
            id: slot
            anchors.right: parent.right
            y: 9
            width: 170
            height: 38
        }
        Text {
            id: errorText
            visible: formRow.error !== ""
            anchors.right: parent.right
            y: 52
            width: parent.width
            horizontalAlignment: Text.AlignRight
            textFormat: Text.PlainText
            text: formRow.error
            color: "#FF5252"
            font.family: Theme.faceNotoSans
            font.pixelSize: 12
            wrapMode: Text.Wrap
        }
    }

    Column {
        id: form
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 8

        FormRow {
            label: qsTrId("editUdpTargetIpAddress")
            error: page.ready && page.presenter.addressError !== "" ? qsTrId(page.presenter.addressError) : ""
            SettingsField {
                objectName: "targetAddressField"
                anchors.fill: parent
                hint: "192.168.0.1"
                text: page.ready ? page.presenter.address : ""
                error: page.ready && page.presenter.addressError !== ""
                validator: page.ready ? page.presenter.addressValidator : null
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                onEdited: (text) => { page.presenter.address = text }
            }
        }
        FormRow {
            label: qsTrId("editUdpTargetPort")
            error: page.ready && page.presenter.portError !== "" ? qsTrId(page.presenter.portError) : ""
            SettingsField {
                objectName: "targetPortField"
                anchors.fill: parent
                hint: qsTrId("editUdpTargetPort")
                text: page.ready ? page.presenter.port : ""
                error: page.ready && page.presenter.portError !== ""
                validator: page.ready ? page.presenter.portValidator : null
                maximumLength: 5
                inputMethodHints: Qt.ImhDigitsOnly
                onEdited: (text) => { page.presenter.port = text }
            }
        }
        Item { width: 1; height: 16 }
        SettingsButton {
            objectName: "confirmUdpTarget"
            width: parent.width
            text: qsTrId("editUdpTargetConfirmButton")
            onClicked: page.presenter.confirm()
        }
    }
}
