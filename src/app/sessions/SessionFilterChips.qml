import QtQuick
import Halvex.Navigation

// The library's filter chips in one row that scrolls sideways; a chip opens
// its picker as a modal (a dialog on the desktop, a bottom sheet on the
// phone-style interface). The chips and the picker follow the filters while
// it is open (SessionFiltersPresenter).
Flickable {
    id: chips

    property QtObject presenter: null

    implicitHeight: 40
    contentWidth: row.implicitWidth
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: row
        spacing: 8
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: chips.presenter ? chips.presenter.chips : []
            FilterChip {
                objectName: "filterChip_" + modelData.id
                label: modelData.label
                active: modelData.active
                onTapped: {
                    chips.presenter.openPicker(modelData.id)
                    Navigation.showModal(chips, pickerPage, { widthFactor: 0.4, heightFactor: 0.75 })
                        .then(() => { if (chips.presenter) chips.presenter.closePicker() })
                }
            }
        }
    }

    Component {
        id: pickerPage
        FilterPickerPage { presenter: chips.presenter }
    }
}
