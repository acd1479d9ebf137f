import QtQuick
import Halvex.Theme

// A menu at the pointer: one line per entry {action, label (a text key),
// enabled, destructive}; a tap on an enabled line hides the menu and says
// which.
Rectangle {
    id: menu

    property var entries: []
    property int row: -1
    signal chosen(string action)

    visible: false
    width: 260
    height: column.implicitHeight + 8
    radius: 8
    color: "#2A2A2E"
    border.color: Qt.rgba(1, 1, 1, 0.12)
    Column {
        id: column
        y: 4
        width: parent.width
        Repeater {
            model: menu.entries
            Item {
                objectName: menu.objectName + "_" + modelData.action
                width: column.width
                height: 36
                opacity: modelData.enabled ? 1 : 0.4
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 2
                    radius: 6
                    color: entryArea.containsMouse && modelData.enabled ? Qt.rgba(1, 1, 1, 0.10) : "transparent"
                }
                Text {
                    x: 14
                    width: parent.width - 28
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: qsTrId(modelData.label)
                    color: modelData.destructive ? "#E57373" : "white"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 14
                    elide: Text.ElideRight
                }
                MouseArea {
                    id: entryArea
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: modelData.enabled
                    onClicked: {
                        menu.visible = false
                        menu.chosen(modelData.action)
                    }
                }
            }
        }
    }
}
