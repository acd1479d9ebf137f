import QtQuick
import Halvex.Theme

// A one-line text field for the settings forms, its text aligned right: the
// presenter's text with its validator (the formatters), a grey hint while
// empty, and a red frame while `error` is set. Each edit goes to `edited`;
// the field shows what the presenter took.
Rectangle {
    id: field

    property string text: ""
    property string hint: ""
    property bool error: false
    property var validator: null
    property int maximumLength: 32767
    property int inputMethodHints: Qt.ImhNone
    readonly property alias input: input

    signal edited(string text)

    implicitWidth: 150
    implicitHeight: 38
    radius: 8
    color: Qt.rgba(1, 1, 1, 0.06)
    border.width: error ? 2 : 1
    border.color: error ? "#E53935" : (input.activeFocus ? Theme.accent : Qt.rgba(1, 1, 1, 0.2))

    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        verticalAlignment: TextInput.AlignVCenter
        horizontalAlignment: TextInput.AlignRight
        clip: true
        color: "white"
        selectionColor: Theme.accent
        font.family: Theme.faceNotoSans
        font.pixelSize: 15
        text: field.text
        validator: field.validator
        maximumLength: field.maximumLength
        inputMethodHints: field.inputMethodHints
        onTextEdited: field.edited(text)

        Text {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: input.text.length === 0
            textFormat: Text.PlainText
            text: field.hint
            color: Qt.rgba(1, 1, 1, 0.35)
            font: input.font
        }
    }
}
