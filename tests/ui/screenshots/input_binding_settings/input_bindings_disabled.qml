import QtQuick
import Halvex.InputBindings
import "."

// The input binding settings with hotkeys off: the edit buttons grey, the
// delete buttons as before; the question before deleting a binding open.
Row {
    width: 1000
    height: 900
    spacing: 40

    InputBindingSettingsPage {
        width: 480
        height: parent.height
        animate: false
        presenter: FakeInputBindingSettings {
            hotkeysEnabled: false
            capturingAction: -1
        }
    }
    InputBindingSettingsPage {
        width: 480
        height: parent.height
        animate: false
        presenter: FakeInputBindingSettings {
            capturingAction: -1
            question: ({ kind: "delete",
                         text: "Do you want to delete the assignment for Toggle Overlay (Keyboard)?" })
        }
    }
}
