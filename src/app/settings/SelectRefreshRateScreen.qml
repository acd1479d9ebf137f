import QtQuick

// The preferences' "SelectRefreshRate" picker (PreferencePickerScreen).
PreferencePickerScreen {
    route: "SelectRefreshRate"
}
