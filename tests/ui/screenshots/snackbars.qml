import QtQuick
import Halvex.Navigation
import Halvex.Widgets

// The window's snackbars over a page, from fixed hosts: a plain message at
// the bottom, an undo offer at the bottom with its button, the no-space
// message at the top in error colours with its icon, and a saved
// recording's notice with its flag and the button to its laps.
Row {
    width: 640 * 4
    height: 400
    // Panels side by side, each at its own size: the all-languages runs keep
    // the case's size.
    readonly property bool panels: true

    component FakeHost: QtObject {
        property bool showing: true
        property string title: ""
        property string message: ""
        property string actionText: ""
        property bool atTop: false
        property int maxWidth: 420
        property string tone: "plain"
        property string icon: ""
        signal closeTopmostModalRequested()
        function triggerAction() {}
        function dismiss() {}
    }

    component Page: Item {
        width: 640
        height: 400
        property alias host: layer.host
        GradientScaffold {
            anchors.fill: parent
            Text { x: 24; y: 24; text: "Sessions"; color: "white"; font.pixelSize: 28; font.weight: 700 }
        }
        SnackbarLayer { id: layer; anchors.fill: parent }
    }

    Page {
        host: FakeHost {
            title: qsTrId("hxbExportTitle")
            message: "Saved to /home/rider/Documents/Halvex Backups/Halvex_Backup_20250302_140309.hxb"
        }
    }
    Page {
        host: FakeHost {
            title: qsTrId("snackbarSessionDeleted")
            actionText: qsTrId("undoChanges")
        }
    }
    Page {
        host: FakeHost {
            title: qsTrId("snackbarNoStorageSpace")
            atTop: true
            maxWidth: 500
            tone: "error"
            icon: "storage"
        }
    }
    Page {
        host: FakeHost {
            title: qsTrId("snackbarSessionSaved")
            actionText: qsTrId("snackbarSessionSavedButton")
            maxWidth: 500
            icon: "flag"
        }
    }
}
