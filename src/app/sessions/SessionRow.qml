import QtQuick
import Halvex.Theme
import Halvex.Widgets

// One session of the list: the name in upper case, the car (when the
// session has laps), then the game, the session type, the open-world run
// type, "IMPORTED" and the date on one wrapping line; a forward arrow with
// the session's size at the end, a check box at the start in selection mode.
// Swiping the row towards its start reveals the delete action (a quarter of
// the row); the secondary button asks for the row's menu.
Item {
    id: row

    property var session: ({})
    property bool selectionMode: false
    property bool swipeEnabled: true

    signal tapped()
    signal deleteRequested()
    signal menuRequested(real x, real y)

    implicitHeight: Math.max(76, content.implicitHeight + 20)
    clip: true

    readonly property real actionWidth: width / 4

    Rectangle {
        id: action
        objectName: "swipeDelete"
        anchors.right: parent.right
        width: row.actionWidth
        height: parent.height
        color: "#D32F2F"
        visible: face.x < 0
        Column {
            anchors.centerIn: parent
            spacing: 2
            SvgBox {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 22
                height: 22
                source: "qrc:/halvex/qml/Halvex/Sessions/icons/delete.svg"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                text: qsTrId("shiftLightsSettingsDelete")
                color: "white"
                font.family: Theme.faceNotoSans
                font.pixelSize: 12
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                face.x = 0
                row.deleteRequested()
            }
        }
    }

    Item {
        id: face
        width: parent.width
        height: parent.height

        Rectangle {
            anchors.fill: parent
            color: Theme.pageBackground
            opacity: face.x < 0 ? 1 : 0
        }
        Rectangle {
            id: check
            visible: row.selectionMode
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            radius: 4
            color: row.session.selected ? Theme.accent : "transparent"
            border.width: row.session.selected ? 0 : 2
            border.color: "#8A8A8A"
            SvgBox {
                visible: row.session.selected === true
                anchors.centerIn: parent
                width: 14
                height: 14
                source: "qrc:/halvex/qml/Halvex/Settings/icons/check.svg"
            }
        }
        Column {
            id: content
            anchors.left: parent.left
            anchors.leftMargin: row.selectionMode ? 46 : 16
            anchors.right: trailing.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Text {
                width: parent.width
                textFormat: Text.PlainText
                text: row.session.title || ""
                color: "white"
                font.family: Theme.faceReadexPro
                font.pixelSize: 15
                font.weight: Font.DemiBold
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            CarName {
                visible: row.session.hasLaps === true
                width: Math.min(implicitWidth, parent.width)
                sizeScale: 0.7
                gameId: row.session.game || 0
                carOrdinal: row.session.carOrdinal || 0
                carClass: row.session.carClass || ""
                carPerformanceIndex: row.session.carPerformanceIndex || ""
            }
            Flow {
                width: parent.width
                spacing: 6
                Rectangle {
                    // The game's badge until its own widget lands.
                    objectName: "gameBadge"
                    height: 20
                    width: gameText.implicitWidth + 12
                    radius: 4
                    color: Qt.rgba(1, 1, 1, 0.14)
                    Text {
                        id: gameText
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: ["FM", "FH5", "F1 25", "PMR", "LMU"][row.session.game || 0]
                        color: "white"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 11
                        font.bold: true
                    }
                }
                Item {
                    visible: row.session.sessionType !== undefined && row.session.sessionType >= 0
                    width: typeChip.implicitWidth
                    height: 20
                    SessionTypeChip {
                        id: typeChip
                        anchors.verticalCenter: parent.verticalCenter
                        sessionType: parent.visible ? row.session.sessionType : 0
                        verticalPadding: 3
                    }
                }
                Rectangle {
                    visible: (row.session.runType || "") !== ""
                    height: 20
                    width: runText.implicitWidth + 12
                    radius: 10
                    color: "#3A6EA5"
                    Text {
                        id: runText
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: row.session.runType || ""
                        color: "white"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 11
                    }
                }
                Rectangle {
                    visible: row.session.imported === true
                    height: 20
                    width: importedText.implicitWidth + 12
                    radius: 10
                    color: "#6D4C41"
                    Text {
                        id: importedText
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: qsTrId("importedChipLabel")
                        color: "white"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 11
                        font.bold: true
                    }
                }
                Text {
                    height: 20
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    text: row.session.date || ""
                    color: "#BDBDBD"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 12
                }
            }
        }
        Column {
            id: trailing
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            SvgBox {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 20
                height: 20
                source: "qrc:/halvex/qml/Halvex/Settings/icons/chevron.svg"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                text: row.session.size || "-- MB"
                color: "#BDBDBD"
                font.family: Theme.faceNotoSans
                font.pixelSize: 11
            }
        }

        MouseArea {
            id: area
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            cursorShape: Qt.PointingHandCursor
            drag.target: row.swipeEnabled && !row.selectionMode ? face : null
            drag.axis: Drag.XAxis
            drag.minimumX: -row.actionWidth
            drag.maximumX: 0
            onReleased: face.x = face.x < -row.actionWidth / 2 ? -row.actionWidth : 0
            onClicked: mouse => {
                if (mouse.button === Qt.RightButton) {
                    row.menuRequested(mouse.x, mouse.y)
                } else if (face.x < 0) {
                    face.x = 0
                } else {
                    row.tapped()
                }
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.thinDivider
    }
}
