import QtQuick
import Halvex.Navigation

// Sets or clears one stored lap's type (SelectLapTypePresenter); opened by
// its caller through Navigation.showModal (width factor 0.5, height factor
// 0.75) with the presenter SessionsDestination.newLapTypePicker made.
TypePickerFrame {
    id: picker

    property QtObject presenter: null

    titleKey: "selectLapTypeTitle"
    rows: presenter ? presenter.rows : []
    rowName: "lapTypeChoice"
    onChosen: row => presenter.choose(row)
    onCloseRequested: presenter.close()

    Connections {
        target: picker.presenter
        function onCloseRequested() { Navigation.closeModal(picker) }
    }
}
