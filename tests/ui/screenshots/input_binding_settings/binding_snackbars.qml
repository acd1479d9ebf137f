import QtQuick
import Halvex.Navigation
import Halvex.Widgets

// The input binding settings' snackbars at the top of the window, each with
// the bar that marks its kind: a binding stored (accent), hotkeys disabled
// (grey), a silent wheel (amber), and an input bound elsewhere (red).
Grid {
    columns: 2
    width: 560 * 2
    height: 180 * 2

    component Host: QtObject {
        property bool showing: true
        property string title: ""
        property string message: ""
        property string actionText: ""
        property bool atTop: true
        property int maxWidth: 500
        property string tone: "plain"
        property string icon: ""
        signal closeTopmostModalRequested()
        function triggerAction() {}
        function dismiss() {}
    }
    component Page: Item {
        width: 560
        height: 180
        property alias host: layer.host
        GradientScaffold { anchors.fill: parent }
        SnackbarLayer { id: layer; anchors.fill: parent }
    }

    Page {
        host: Host {
            title: qsTrId("inputBindingSettingsBindingUpdatedTitle")
            message: "Control assigned correctly: Ctrl + Shift + S"
            tone: "accent"
        }
    }
    Page {
        host: Host {
            title: qsTrId("inputBindingSettingsHotkeysDisabledTitle")
            message: qsTrId("inputBindingSettingsHotkeysDisabledMessage")
            tone: "notice"
        }
    }
    Page {
        host: Host {
            title: qsTrId("inputBindingSettingsCaptureTimeoutTitle")
            message: qsTrId("inputBindingSettingsCaptureTimeoutMessage2")
            tone: "warning"
        }
    }
    Page {
        host: Host {
            title: qsTrId("inputBindingSettingsAlreadyAssignedTitle")
            message: "Ctrl + Shift + R is already assigned to Show/Hide Overlay."
            tone: "error"
        }
    }
}
