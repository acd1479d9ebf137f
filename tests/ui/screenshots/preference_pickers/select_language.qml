import QtQuick
import Halvex.Settings

// The language picker at the dialog's width, for a system language outside
// the seven: no row marked.
PreferencePickerPage {
    width: 480
    height: 500
    presenter: QtObject {
        property string titleKey: "preferencesSettingsLanguage"
        property var choices: [
            { value: "en", labelKey: "en", marked: false },
            { value: "es", labelKey: "es", marked: false },
            { value: "pt", labelKey: "pt", marked: false },
            { value: "zh", labelKey: "zh", marked: false },
            { value: "de", labelKey: "de", marked: false },
            { value: "it", labelKey: "it", marked: false },
            { value: "fr", labelKey: "fr", marked: false }
        ]
        signal closeRequested()
        function select(value) {}
    }
}
