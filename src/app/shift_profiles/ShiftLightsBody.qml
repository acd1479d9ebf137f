import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The shift-lights settings themselves, for any page to hold: the active
// profile's row with its pull-down ("Automatic", then every profile), the
// Profiles heading with the add button, the grouped list ("Automatic", then
// one row per profile, the active one checked; a tap edits it, a swipe
// towards the start reveals Delete over a quarter of the row) and a 20 px
// gap. Its height is what it needs, so it can sit in a scrolling page. It
// makes its presenter from `screen` (the shift-profile screens' object,
// shift_profile_destination.h) unless given one, and asks for the editor's
// route when a profile is added or opened.
Item {
    id: body

    property QtObject screen: null
    property QtObject presenter: null
    property bool animate: true

    signal routeRequested(string route)

    readonly property bool ready: presenter !== null
    readonly property color checkBlue: "#0A84FF"

    implicitHeight: ready && presenter.loading ? 120 : content.implicitHeight

    Component.onCompleted: if (!presenter && screen) presenter = screen.newShiftLights(body)

    Connections {
        target: body.presenter
        function onEditorRequested() { body.routeRequested("EditShiftProfile") }
    }

    component CheckMark: Rectangle {
        width: 22
        height: 22
        radius: 11
        color: body.checkBlue
        SvgBox {
            anchors.centerIn: parent
            width: 14
            height: 14
            source: "qrc:/halvex/qml/Halvex/ShiftProfiles/icons/check.svg"
        }
    }

    LoadingCircle {
        visible: body.ready && body.presenter.loading
        running: visible
        anchors.centerIn: parent
    }

    Column {
        id: content
        visible: body.ready && !body.presenter.loading
        width: parent.width
        spacing: 12

        // The active profile and its pull-down.
        Rectangle {
            id: selector
            objectName: "activeShiftProfileSelector"
            width: parent.width
            height: 52
            radius: 12
            color: "#2E2A2A"
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: activeName.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: qsTrId("shiftLightsSettingsActiveProfile")
                color: "white"
                font.family: Theme.faceNotoSans
                font.pixelSize: 15
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Text {
                id: activeName
                objectName: "shiftActiveProfileName"
                anchors.right: upDown.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width * 0.5)
                horizontalAlignment: Text.AlignRight
                textFormat: Text.PlainText
                text: body.ready && body.presenter.activeName !== "" ? body.presenter.activeName
                                                                     : qsTrId("shiftLightsSettingsAutomatic")
                color: "#C4C4C4"
                font.family: Theme.faceNotoSans
                font.pixelSize: 15
                elide: Text.ElideRight
            }
            SvgBox {
                id: upDown
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                opacity: 0.7
                source: "qrc:/halvex/qml/Halvex/ShiftProfiles/icons/updown.svg"
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: menu.visible = !menu.visible
            }
        }

        // The heading and the add button.
        Item {
            width: parent.width
            height: 36
            Text {
                id: profilesTitle
                x: 4
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - 50)
                textFormat: Text.PlainText
                text: qsTrId("shiftLightsSettingsProfiles")
                color: "white"
                font.family: Theme.faceReadexPro
                font.pixelSize: 18
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Rectangle {
                objectName: "addShiftProfileButton"
                anchors.left: profilesTitle.right
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                radius: 14
                color: body.checkBlue
                SvgBox {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    source: "qrc:/halvex/qml/Halvex/ShiftProfiles/icons/plus.svg"
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: body.presenter.add()
                }
            }
        }

        // "Automatic", then the profiles.
        Rectangle {
            width: parent.width
            height: list.implicitHeight
            radius: 12
            color: "#2E2A2A"
            clip: true
            Column {
                id: list
                width: parent.width

                Item {
                    objectName: "automaticShiftProfileRow"
                    width: parent.width
                    height: 52
                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.right: automaticCheck.left
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: qsTrId("shiftLightsSettingsAutomatic")
                        color: "white"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 15
                        elide: Text.ElideRight
                    }
                    CheckMark {
                        id: automaticCheck
                        visible: body.ready && body.presenter.automaticActive
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: body.presenter.chooseAutomatic()
                    }
                }

                Repeater {
                    model: body.ready ? body.presenter.rows : []
                    delegate: Item {
                        id: row
                        required property var modelData
                        objectName: "shiftProfileRow_" + modelData.id
                        // Swiped open: Delete shows at the end.
                        property bool revealed: false
                        readonly property real actionWidth: width / 4
                        width: list.width
                        height: 52
                        clip: true

                        Rectangle {
                            visible: row.revealed || front.x < 0
                            anchors.right: parent.right
                            width: row.actionWidth
                            height: parent.height
                            color: "#F9172B"
                            Row {
                                anchors.centerIn: parent
                                spacing: 6
                                SvgBox {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 16
                                    height: 16
                                    source: "qrc:/halvex/qml/Halvex/ShiftProfiles/icons/delete.svg"
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    textFormat: Text.PlainText
                                    text: qsTrId("shiftLightsSettingsDelete")
                                    color: "white"
                                    font.family: Theme.faceNotoSans
                                    font.pixelSize: 14
                                    font.weight: Font.DemiBold
                                }
                            }
                            MouseArea {
                                anchors.fill: parent
                                enabled: row.revealed
                                onClicked: {
                                    row.revealed = false
                                    body.presenter.remove(row.modelData.id)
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
                                enabled: body.animate && !dragArea.active
                                NumberAnimation { duration: 150 }
                            }
                            Rectangle {
                                x: 16
                                width: parent.width - 16
                                height: 1
                                color: Qt.rgba(1, 1, 1, 0.08)
                            }
                            Text {
                                objectName: "shiftProfileName"
                                anchors.left: parent.left
                                anchors.leftMargin: 16
                                anchors.right: trailing.left
                                anchors.rightMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: row.modelData.name
                                color: "white"
                                font.family: Theme.faceNotoSans
                                font.pixelSize: 15
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            Row {
                                id: trailing
                                anchors.right: parent.right
                                anchors.rightMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 8
                                CheckMark {
                                    visible: row.modelData.active
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                                SvgBox {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 16
                                    height: 16
                                    opacity: 0.6
                                    source: "qrc:/halvex/qml/Halvex/ShiftProfiles/icons/chevron.svg"
                                }
                            }
                            TapHandler {
                                onTapped: {
                                    if (row.revealed) {
                                        row.revealed = false
                                        return
                                    }
                                    body.presenter.edit(row.modelData.id)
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
                        }
                        QtObject {
                            id: drag
                            property real offset: 0
                        }
                    }
                }
            }
        }

        Item { width: 1; height: 20 - parent.spacing }
    }

    // The pull-down, anchored under the selector's end.
    Rectangle {
        id: menu
        objectName: "activeShiftProfileMenu"
        visible: false
        z: 10
        x: parent.width - width
        y: selector.y + selector.height + 4
        width: Math.min(parent.width, 260)
        height: menuColumn.implicitHeight + 8
        radius: 10
        color: "#3A3535"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)

        component MenuEntry: Item {
            id: entry
            property string label: ""
            property bool checked: false
            signal chosen()
            width: menuColumn.width
            height: 40
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.right: mark.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: entry.label
                color: "white"
                font.family: Theme.faceNotoSans
                font.pixelSize: 14
                elide: Text.ElideRight
            }
            SvgBox {
                id: mark
                visible: entry.checked
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                source: "qrc:/halvex/qml/Halvex/ShiftProfiles/icons/check.svg"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    menu.visible = false
                    entry.chosen()
                }
            }
        }

        Column {
            id: menuColumn
            y: 4
            width: parent.width
            MenuEntry {
                objectName: "activeShiftProfileMenu_automatic"
                label: qsTrId("shiftLightsSettingsAutomatic")
                checked: body.ready && body.presenter.automaticActive
                onChosen: body.presenter.chooseAutomatic()
            }
            Repeater {
                model: body.ready ? body.presenter.rows : []
                delegate: MenuEntry {
                    required property var modelData
                    label: modelData.name
                    checked: modelData.active
                    onChosen: body.presenter.choose(modelData.id)
                }
            }
        }
    }
}
