import QtQuick

// The preferences' "SelectAutoStopRecordingTime" picker (PreferencePickerScreen).
PreferencePickerScreen {
    route: "SelectAutoStopRecordingTime"
}
