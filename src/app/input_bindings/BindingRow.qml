import QtQuick
import Halvex.Theme

// One action's row in one input type's section: the action's name and, on
// up to two lines, its description; what is assigned ("Capturing..." while this
// row captures, the binding's text, or "Unassigned" in red); the edit button
// (accent while hotkeys are on, grey with its hint while off, pressable
// either way) and the delete button (only with a binding).
Item {
    id: row

    // {action, inputType, titleKey, descriptionKey, assigned, assignment, capturing}
    property var binding: ({})
    property bool hotkeysEnabled: true
    property bool divider: false

    signal editRequested()
    signal deleteRequested()

    // Grows with a description that takes two lines.
    implicitHeight: Math.max(64, texts.implicitHeight + 16)

    Rectangle {
        visible: row.divider
        x: 16
        width: parent.width - 16
        height: 1
        color: Qt.rgba(1, 1, 1, 0.08)
    }
    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: chip.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: row.binding.titleKey !== undefined ? qsTrId(row.binding.titleKey) : ""
            color: "white"
            font.family: Theme.faceNotoSans
            font.pixelSize: 15
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: row.binding.descriptionKey !== undefined ? qsTrId(row.binding.descriptionKey) : ""
            color: "#A8A8A8"
            font.family: Theme.faceNotoSans
            font.pixelSize: 12
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
    Rectangle {
        id: chip
        objectName: "bindingChip"
        anchors.right: editButton.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        readonly property bool boxed: row.binding.capturing || row.binding.assigned
        width: Math.min(label.implicitWidth + (boxed ? 20 : 0), row.width * 0.38)
        height: 28
        radius: 8
        color: row.binding.capturing ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.25)
                                     : (row.binding.assigned ? "#3A3535" : "transparent")
        border.width: row.binding.capturing ? 1 : 0
        border.color: Theme.accent
        Text {
            id: label
            objectName: "bindingAssignment"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, chip.width - (chip.boxed ? 20 : 0))
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: row.binding.capturing ? qsTrId("inputBindingSettingsCapturing")
                                        : (row.binding.assigned ? row.binding.assignment
                                                                : qsTrId("inputBindingUnassigned"))
            color: row.binding.capturing || row.binding.assigned ? "white" : Theme.colorScheme.error
            font.family: Theme.faceNotoSans
            font.pixelSize: 13
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
    }
    IconButton {
        id: editButton
        objectName: "editBinding"
        anchors.right: deleteButton.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        icon: "edit"
        tint: row.hotkeysEnabled ? Theme.accent : "#8A8A8A"
        toolTip: row.hotkeysEnabled ? qsTrId("inputBindingSettingsEditToolTip")
                                    : qsTrId("inputBindingSettingsEditToolTip2")
        onClicked: row.editRequested()
    }
    IconButton {
        id: deleteButton
        objectName: "deleteBinding"
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        icon: "delete"
        tint: "#C0C0C0"
        active: row.binding.assigned === true
        toolTip: active ? qsTrId("inputBindingSettingsDeleteToolTip") : qsTrId("inputBindingSettingsUnassignToolTip")
        onClicked: row.deleteRequested()
    }
}
