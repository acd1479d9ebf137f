import QtQuick
import Halvex.Theme
import Halvex.Widgets

// One row of a settings card: an optional icon badge, a title (and a grey
// line under it) at the left, whatever the caller puts at the right
// (`trailing`), a divider above every row but the first, and a red message
// under the whole row while `error` is set.
Item {
    id: row

    property string title: ""
    property string subtitle: ""
    property string error: ""
    property bool divider: false
    property color titleColor: "white"
    // An icon's URL; empty: no badge.
    property string icon: ""
    property color badgeColor: Qt.rgba(1, 0.27, 0, 0.2)
    default property alias trailing: trailingSlot.data

    readonly property real textStart: icon !== "" ? 60 : 16

    readonly property real lineHeight: Math.max(subtitle !== "" ? 64 : 52, texts.implicitHeight + 20,
                                                trailingSlot.childrenRect.height + 20)

    implicitHeight: lineHeight + (error !== "" ? errorText.implicitHeight + 10 : 0)

    Rectangle {
        visible: row.divider
        x: row.textStart
        width: parent.width - row.textStart
        height: 1
        color: Qt.rgba(1, 1, 1, 0.08)
    }
    Item {
        id: line
        width: parent.width
        height: row.lineHeight

        Rectangle {
            visible: row.icon !== ""
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            radius: 8
            color: row.badgeColor
            SvgBox {
                anchors.centerIn: parent
                width: 18
                height: 18
                source: row.icon
            }
        }
        Column {
            id: texts
            anchors.left: parent.left
            anchors.leftMargin: row.textStart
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
    Text {
        id: errorText
        visible: row.error !== ""
        x: 16
        y: row.lineHeight - 6
        width: parent.width - 32
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        text: row.error
        color: "#FF5252"
        font.family: Theme.faceNotoSans
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }
}
