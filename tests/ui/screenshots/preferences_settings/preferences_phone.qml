import QtQuick
import Halvex.Settings
import "../settings"

// The preferences in the phone-style UI, drawn whole: the five dashboard
// switches in place of the overlay's.
PreferencesSettingsPage {
    width: 400
    height: 1400
    animate: false
    presenter: FakePreferences { mobileUi: true }
}
