import QtQuick
import QtQuick.Dialogs

// Where one new file goes, for QmlFileDialogs (app/files/qml_file_dialogs.h):
// the save dialog opens in `folder` proposing `proposedName`, lists only the
// files ending in ".<extension>" and adds that ending to a name typed without
// it; choosing a file that exists is confirmed here. The choice or the cancel
// goes to `answer`, once.
Item {
    id: picker

    property string title: ""
    property string proposedName: ""
    property string extension: ""
    property url folder
    property QtObject answer: null

    function open() {
        if (folder.toString() !== "")
            dialog.currentFolder = folder
        if (proposedName !== "" && folder.toString() !== "")
            dialog.selectedFile = folder.toString() + "/" + encodeURIComponent(proposedName)
        dialog.open()
    }

    FileDialog {
        id: dialog
        title: picker.title
        fileMode: FileDialog.SaveFile
        nameFilters: picker.extension !== "" ? ["*." + picker.extension] : []
        defaultSuffix: picker.extension
        onAccepted: picker.answer.picked(dialog.selectedFile)
        onRejected: picker.answer.cancelled()
    }
}
