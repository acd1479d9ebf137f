import QtQuick
import Halvex.Settings
import "../settings"

// The preferences at the dialog's width in the desktop UI, drawn whole: a
// fresh store but the temperature in Celsius, the overlay running.
PreferencesSettingsPage {
    width: 480
    height: 900
    animate: false
    presenter: FakePreferences {}
}
