import QtQuick
import Halvex.Theme

// One row of a settings card: a title (and a grey line under it) at the
// left, whatever the caller puts at the right (`trailing`), a divider above
// every row but the first.
Item {
    id: row

    property string title: ""
    property string subtitle: ""
    property bool divider: false
    property color titleColor: "white"
    default property alias trailing: trailingSlot.data

    implicitHeight: Math.max(subtitle !== "" ? 64 : 52, texts.implicitHeight + 20, trailingSlot.childrenRect.height + 20)

    Rectangle {
        visible: row.divider
        x: 16
        width: parent.width - 16
        height: 1
        color: Qt.rgba(1, 1, 1, 0.08)
    }
    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: trailingSlot.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: row.title
            color: row.titleColor
            font.family: Theme.faceNotoSans
            font.pixelSize: 15
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        Text {
            visible: row.subtitle !== ""
            width: parent.width
            textFormat: Text.PlainText
            text: row.subtitle
            color: "#A8A8A8"
            font.family: Theme.faceNotoSans
            font.pixelSize: 12
            wrapMode: Text.Wrap
        }
    }
    Item {
        id: trailingSlot
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
