import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The forwarding targets: the title with the plus button and the close
// button, then one row per target (its address, its port under it, its
// switch; a swipe from the end reveals the delete action over 35 % of the
// row), or the empty state. Rows follow the presenter's list model
// (udp_targets_presenter.h), each keeping its own swipe while others change.
GradientScaffold {
    id: page

    property QtObject presenter: null
    property bool animate: true

    signal closeRequested()

    readonly property bool ready: presenter !== null
    readonly property real actionShare: 0.35

    implicitHeight: 80 + (ready && !presenter.empty ? list.contentHeight + 24 : 260)

    Item {
        id: header
        x: 20
        width: parent.width - 40
        height: 72
        Text {
            id: title
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - 100)
            textFormat: Text.PlainText
            text: qsTrId("udpTargetsMenuTitle")
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 20
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Rectangle {
            objectName: "addUdpTargetButton"
            anchors.left: title.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            radius: 14
            color: Theme.accent
            SvgBox {
                anchors.centerIn: parent
                width: 16
                height: 16
                source: "qrc:/halvex/qml/Halvex/Settings/icons/plus.svg"
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: page.presenter.add()
            }
        }
        CloseButton {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            onClicked: page.closeRequested()
        }
    }

    Column {
        objectName: "udpTargetsEmpty"
        visible: page.ready && page.presenter.empty
        anchors.centerIn: parent
        width: parent.width - 60
        spacing: 10
        SvgBox {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            opacity: 0.7
            source: "qrc:/halvex/qml/Halvex/Settings/icons/forward.svg"
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: qsTrId("udpTargetsMenuNoTargets")
            color: "white"
            font.family: Theme.faceNotoSans
            font.pixelSize: 17
            font.weight: Font.DemiBold
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: qsTrId("udpTargetsMenuNoTargetsSub")
            color: "#A8A8A8"
            font.family: Theme.faceNotoSans
            font.pixelSize: 13
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    Rectangle {
        visible: page.ready && !page.presenter.empty
        x: 20
        y: header.height
        width: parent.width - 40
        height: Math.min(list.contentHeight, parent.height - y - 20)
        radius: 12
        color: "#2E2A2A"
        clip: true

        ListView {
            id: list
            objectName: "udpTargetsList"
            anchors.fill: parent
            model: page.ready ? page.presenter.targets : null
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            delegate: Item {
                id: row
                objectName: "udpTarget_" + model.ip + ":" + model.port
                required property var model
                required property int index
                // Swiped open: the delete action shows at the end.
                property bool revealed: false
                readonly property real actionWidth: width * page.actionShare
                width: ListView.view.width
                height: 60
                clip: true

                Rectangle {
                    // Only while the row is swiped: the row itself is
                    // transparent over the card.
                    visible: row.revealed || front.x < 0
                    anchors.right: parent.right
                    width: row.actionWidth
                    height: parent.height
                    color: "#F9172B"
                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: qsTrId("shiftLightsSettingsDelete")
                        color: "white"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: row.revealed
                        onClicked: {
                            row.revealed = false
                            page.presenter.remove(row.model.targetId)
                        }
                    }
                }
                Rectangle {
                    id: front
                    width: parent.width
                    height: parent.height
                    x: row.revealed ? -row.actionWidth : Math.min(0, drag.offset)
                    color: x < 0 ? "#2E2A2A" : "transparent"
                    Behavior on x {
                        enabled: page.animate && !dragArea.active
                        NumberAnimation { duration: 150 }
                    }
                    Rectangle {
                        visible: row.index > 0
                        x: 16
                        width: parent.width - 16
                        height: 1
                        color: Qt.rgba(1, 1, 1, 0.08)
                    }
                    Column {
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.right: rowSwitch.left
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Text {
                            width: parent.width
                            textFormat: Text.PlainText
                            text: row.model.ip
                            color: "white"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                        }
                        Text {
                            width: parent.width
                            textFormat: Text.PlainText
                            text: row.model.port
                            color: "#A8A8A8"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 12
                        }
                    }
                    TapHandler {
                        onTapped: {
                            if (row.revealed) {
                                row.revealed = false
                                return
                            }
                            page.presenter.edit(row.model.targetId)
                        }
                    }
                    DragHandler {
                        id: dragArea
                        target: null
                        yAxis.enabled: false
                        onTranslationChanged: drag.offset = row.revealed ? 0 : translation.x
                        onActiveChanged: {
                            if (active)
                                return
                            // Past the action's width the row stays open.
                            row.revealed = drag.offset <= -row.actionWidth
                            drag.offset = 0
                        }
                    }
                    SettingsSwitch {
                        id: rowSwitch
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        animate: page.animate
                        checked: row.model.enabled
                        onToggled: page.presenter.toggle(row.model.targetId)
                    }
                }
                QtObject {
                    id: drag
                    property real offset: 0
                }
            }
        }
    }
}
