import QtQuick
import QtQuick.Dialogs

// One folder, for QmlFileDialogs (app/files/qml_file_dialogs.h): the choice
// or the cancel goes to `answer`, once.
Item {
    id: picker

    property string title: ""
    property QtObject answer: null

    function open() {
        dialog.open()
    }

    FolderDialog {
        id: dialog
        title: picker.title
        onAccepted: picker.answer.picked(dialog.selectedFolder)
        onRejected: picker.answer.cancelled()
    }
}
