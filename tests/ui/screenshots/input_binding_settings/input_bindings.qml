import QtQuick
import Halvex.InputBindings
import "."

// The input binding settings at the dialog's width, drawn whole: hotkeys
// on, the defaults with the start of a recording on Ctrl + Shift + S and the
// overlay on a wheel button, the wheel's menu row capturing.
InputBindingSettingsPage {
    width: 480
    height: 1700
    animate: false
    presenter: FakeInputBindingSettings {}
}
