import QtQuick
import Halvex.Settings

// The automatic-stop picker at the dialog's width: the current value marked,
// "Off" last.
PreferencePickerPage {
    width: 480
    height: 500
    presenter: QtObject {
        property string titleKey: "selectAutoStopRecordingTimeTitle"
        property var choices: [
            { value: "thirtySeconds", labelKey: "autoStopRecordingTimethirtySeconds", marked: false },
            { value: "oneMinute", labelKey: "autoStopRecordingTimeoneMinute", marked: false },
            { value: "oneMinuteThirtySeconds", labelKey: "autoStopRecordingTimeoneMinuteThirtySeconds", marked: false },
            { value: "twoMinutes", labelKey: "autoStopRecordingTimetwoMinutes", marked: true },
            { value: "twoMinutesThirtySeconds", labelKey: "autoStopRecordingTimetwoMinutesThirtySeconds", marked: false },
            { value: "threeMinutes", labelKey: "autoStopRecordingTimethreeMinutes", marked: false },
            { value: "off", labelKey: "autoStopRecordingTimeoff", marked: false }
        ]
        signal closeRequested()
        function select(value) {}
    }
}
