import QtQuick
import Halvex.Settings

// The refresh-rate picker at the dialog's width: the current value marked.
PreferencePickerPage {
    width: 480
    height: 300
    presenter: QtObject {
        property string titleKey: "selectRefreshRateTitle"
        property var choices: [
            { value: "hz10", labelKey: "hz10", marked: false },
            { value: "hz30", labelKey: "hz30", marked: false },
            { value: "hz60", labelKey: "hz60", marked: true }
        ]
        signal closeRequested()
        function select(value) {}
    }
}
