import QtQuick
import Halvex.Theme
import Halvex.Widgets

// One line of the laps table, the heads or a lap: number, the type badge
// (when the session has typed laps; an empty square for an untyped lap),
// time, delta, the three sectors on large windows and a chevron. The
// columns share the width the same way in every line.
Item {
    id: line

    property bool heading: false
    property bool showBadge: false
    property bool showSectors: false
    property string number
    property var badge: ({})
    property string time
    property color timeColor: "white"
    property string delta
    property color deltaColor: "white"
    property var sectors: []
    property var sectorsBest: []

    readonly property real numberWidth: 44
    readonly property real badgeWidth: showBadge ? 34 : 0
    readonly property real chevronWidth: 28
    readonly property real flexible: width - numberWidth - badgeWidth - chevronWidth
    readonly property real columnWidth: flexible / (showSectors ? 5 : 2)

    component Cell: Text {
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        color: line.heading ? "#9E9E9E" : "white"
        font.family: Theme.faceNotoSans
        font.pixelSize: line.heading ? 12 : 15
        font.weight: line.heading ? Font.DemiBold : Font.Normal
        elide: Text.ElideRight
    }

    Row {
        anchors.fill: parent
        Item {
            width: line.numberWidth
            height: parent.height
            Cell { x: 8; text: line.number }
        }
        Item {
            width: line.badgeWidth
            height: parent.height
            visible: line.showBadge
            Rectangle {
                visible: !line.heading && line.badge && line.badge.icon !== undefined && line.badge.icon !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                radius: 6
                color: visible ? line.badge.badge : "transparent"
                SvgBox {
                    anchors.centerIn: parent
                    width: 14
                    height: 14
                    source: parent.visible ? line.badge.icon : ""
                }
            }
        }
        Item {
            width: line.columnWidth
            height: parent.height
            Cell { width: parent.width; text: line.time; color: line.heading ? "#9E9E9E" : line.timeColor; font.family: Theme.faceReadexPro }
        }
        Item {
            width: line.columnWidth
            height: parent.height
            Cell { width: parent.width; text: line.delta; color: line.heading ? "#9E9E9E" : line.deltaColor }
        }
        Repeater {
            model: line.showSectors ? 3 : 0
            Item {
                width: line.columnWidth
                height: parent.height
                Cell {
                    width: parent.width
                    text: line.sectors.length > index ? line.sectors[index] : "-"
                    color: line.heading ? "#9E9E9E" : (line.sectorsBest[index] ? "#B388FF" : "white")
                }
            }
        }
        Item {
            width: line.chevronWidth
            height: parent.height
            SvgBox {
                visible: !line.heading
                anchors.centerIn: parent
                width: 16
                height: 16
                opacity: 0.6
                source: "qrc:/halvex/qml/Halvex/Settings/icons/chevron.svg"
            }
        }
    }
}
