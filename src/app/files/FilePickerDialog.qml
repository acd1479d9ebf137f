import QtQuick
import QtQuick.Dialogs

// One file of any type, for QmlFileDialogs (app/files/qml_file_dialogs.h):
// the choice or the cancel goes to `answer`, once.
Item {
    id: picker

    property string title: ""
    property QtObject answer: null

    function open() {
        dialog.open()
    }

    FileDialog {
        id: dialog
        title: picker.title
        fileMode: FileDialog.OpenFile
        onAccepted: picker.answer.picked(dialog.selectedFile)
        onRejected: picker.answer.cancelled()
    }
}
