import QtQuick
import QtQuick.Templates as T
import Halvex.Theme
import Halvex.Widgets

// The progress dialog of a backup or a restore: a centred activity
// indicator over a barrier of black at 50 % that lies over the whole window
// and cannot be dismissed, shown while `shown` is true.
T.Popup {
    id: dialog

    property bool shown: false
    property bool running: true

    parent: T.Overlay.overlay
    // Over the dialogs it comes with (a restore's confirmation).
    z: 1
    visible: shown
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: 96
    height: 96
    padding: 0
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.NoAutoClose

    T.Overlay.modal: Rectangle { color: Theme.withOpacity("black", 0.5) }

    background: null
    contentItem: Item {
        Keys.onEscapePressed: (event) => { event.accepted = true }
        LoadingCircle {
            anchors.centerIn: parent
            running: dialog.running
        }
    }
}
