import QtQuick

// The preferences' "SelectLanguage" picker (PreferencePickerScreen).
PreferencePickerScreen {
    route: "SelectLanguage"
}
