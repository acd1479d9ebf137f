import QtQuick
import Halvex.Navigation

// Sets one stored session's type (SelectSessionTypePresenter); opened by its
// caller through Navigation.showModal (width factor 0.5, height factor 0.75)
// with the presenter SessionsDestination.newSessionTypePicker made.
TypePickerFrame {
    id: picker

    property QtObject presenter: null

    titleKey: presenter ? presenter.titleKey : "selectSessionTypeTitleEditing"
    rows: presenter ? presenter.rows : []
    rowName: "sessionTypeChoice"
    onChosen: row => presenter.choose(row)
    onCloseRequested: presenter.close()

    Connections {
        target: picker.presenter
        function onCloseRequested() { Navigation.closeModal(picker) }
    }
}
