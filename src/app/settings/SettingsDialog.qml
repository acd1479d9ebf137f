import QtQuick
import QtQuick.Templates as T
import Halvex.Theme

// A dialog over the whole window: a title, a text and its buttons at the
// bottom right, over a black barrier that a tap does not dismiss. It shows
// while `shown` is true; the caller's buttons change what it binds to, and
// Escape presses the first button.
T.Popup {
    id: dialog

    property bool shown: false
    property string title: ""
    property string text: ""
    // [{text, objectName, destructive}]
    property var buttons: []

    signal buttonClicked(int index)

    parent: T.Overlay.overlay
    visible: shown
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(420, parent.width - 48) : 420
    // Templates give a popup no size of its own.
    implicitHeight: contentHeight + topPadding + bottomPadding
    contentWidth: availableWidth
    padding: 24
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.NoAutoClose

    T.Overlay.modal: Rectangle { color: Theme.withOpacity("black", 0.5) }

    background: Rectangle {
        radius: 16
        color: "#2E2A2A"
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }

    contentItem: Column {
        spacing: 14
        Keys.onEscapePressed: (event) => {
            event.accepted = true
            if (dialog.buttons.length > 0)
                dialog.buttonClicked(0)
        }
        Text {
            width: dialog.availableWidth
            textFormat: Text.PlainText
            text: dialog.title
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 19
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        Text {
            width: dialog.availableWidth
            textFormat: Text.PlainText
            text: dialog.text
            color: "#C4C4C4"
            font.family: Theme.faceNotoSans
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        Row {
            anchors.right: parent.right
            spacing: 10
            Repeater {
                model: dialog.buttons
                SettingsButton {
                    objectName: modelData.objectName || ""
                    text: modelData.text
                    filled: index === dialog.buttons.length - 1
                    color: filled ? (modelData.destructive ? "#E53935" : Theme.accent) : "transparent"
                    onClicked: dialog.buttonClicked(index)
                }
            }
        }
    }
}
