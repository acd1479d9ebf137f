import QtQuick
import Halvex.Theme

// The share done of the transfer file or the workbook a screen started: a
// thin bar across the page under its header while the work runs.
Item {
    id: bar
    objectName: "workProgress"

    property bool working: false
    property real progress: 0

    visible: working
    height: 3

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(1, 1, 1, 0.12)
    }
    Rectangle {
        width: parent.width * Math.max(0, Math.min(1, bar.progress))
        height: parent.height
        color: Theme.accent
    }
}
