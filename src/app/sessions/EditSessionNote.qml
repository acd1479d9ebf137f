import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Navigation

// The session's notes (SessionNotePresenter): the title and a red bin that
// clears them at once, a text field of any length with its placeholder (all
// the free height on large windows) and "Save Note"; both buttons close the
// dialog. Opened by the laps list through Navigation.showModal.
GradientScaffold {
    id: dialog

    property QtObject presenter: null
    property QtObject destination: null
    property string sessionId

    implicitWidth: 520
    implicitHeight: 460

    Component.onCompleted: {
        if (!presenter && destination)
            presenter = destination.newSessionNote(dialog, sessionId)
        if (presenter)
            field.text = presenter.notes
    }
    readonly property bool wide: Math.min(Window.width > 0 ? Window.width : width,
                                          Window.height > 0 ? Window.height : height) > 600

    Connections {
        target: dialog.presenter
        function onCloseRequested() { Navigation.closeModal(dialog) }
    }

    Item {
        id: header
        x: 24
        y: 20
        width: parent.width - 48
        height: 40
        Text {
            anchors.left: parent.left
            anchors.right: bin.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: qsTrId("editSessionNoteTitle")
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 20
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        RoundIconButton {
            id: bin
            objectName: "sessionNoteDelete"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            color: Qt.rgba(0.9, 0.2, 0.2, 0.18)
            icon: "qrc:/halvex/qml/Halvex/Sessions/icons/delete.svg"
            onClicked: dialog.presenter.clear()
        }
    }
    Rectangle {
        id: box
        anchors.top: header.bottom
        anchors.topMargin: 18
        x: 24
        width: parent.width - 48
        height: dialog.wide ? save.y - y - 18 : Math.max(120, field.contentHeight + 24)
        radius: 10
        color: Qt.rgba(1, 1, 1, 0.06)
        border.color: field.activeFocus ? Theme.accent : Qt.rgba(1, 1, 1, 0.14)
        clip: true
        Flickable {
            id: flick
            anchors.fill: parent
            anchors.margins: 12
            contentHeight: field.contentHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            TextEdit {
                id: field
                objectName: "sessionNoteField"
                width: flick.width
                height: Math.max(flick.height, contentHeight)
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                selectByMouse: true
                color: "white"
                font.family: Theme.faceNotoSans
                font.pixelSize: 15
                Text {
                    visible: field.text === ""
                    textFormat: Text.PlainText
                    text: qsTrId("editSessionNotePlaceholder")
                    color: "#8A8A8A"
                    font: field.font
                }
            }
        }
    }
    DialogButton {
        id: save
        objectName: "sessionNoteSave"
        anchors.horizontalCenter: parent.horizontalCenter
        y: dialog.wide ? parent.height - height - 24 - Qt.inputMethod.keyboardRectangle.height
                       : box.y + box.height + 18
        width: Math.max(0, Math.min(parent.width - 48, (Window.width > 0 ? Window.width : parent.width) - 40))
        text: qsTrId("editSessionNoteSave")
        onClicked: dialog.presenter.save(field.text)
    }
    Keys.onEscapePressed: Navigation.closeModal(dialog)
}
