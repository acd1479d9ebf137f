import QtQuick
import Halvex.InputBindings
import "."

// The key combination capture dialog: over the page while a keyboard row
// captures (Ctrl + Shift + R typed, Confirm enabled), and on its own while
// it waits for input.
Row {
    width: 1000
    height: 700
    spacing: 40

    InputBindingSettingsPage {
        width: 480
        height: parent.height
        animate: false
        presenter: FakeInputBindingSettings {
            capturingAction: 0
            capturingType: 0
            keyCapture: QtObject {
                property string combination: "Ctrl + Shift + R"
                property bool canConfirm: true
                function keyPressed(key, repeat) {}
                function keyReleased(key, repeat) {}
                function confirm() {}
                function cancel() {}
            }
        }
    }
    Item {
        width: 480
        height: parent.height
        KeyboardCaptureDialog {
            anchors.centerIn: parent
            width: 420
            presenter: QtObject {
                property string combination: ""
                property bool canConfirm: false
            }
        }
    }
}
