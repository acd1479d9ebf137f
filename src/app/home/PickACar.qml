import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The car picker of a shift profile: the title bar with its close button,
// the game selector, the search field and the list (the general choice
// first). A tap reports the row's code through the presenter; closing is the
// caller's.
GradientScaffold {
    id: picker

    property QtObject presenter: null
    signal closeRequested()

    Column {
        anchors.fill: parent
        spacing: 12

        Item {
            width: parent.width
            height: 56
            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: qsTrId("pickACar")
                color: "white"
                font.family: Theme.faceReadexPro
                font.pixelSize: 18
                font.weight: Font.DemiBold
            }
            Rectangle {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 30
                height: 30
                radius: 15
                color: "#2E2A2A"
                SvgBox {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    source: "qrc:/halvex/qml/Halvex/Home/icons/close.svg"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: picker.closeRequested()
                }
            }
        }

        // The game selector: one segment per offered game.
        Rectangle {
            x: 16
            width: parent.width - 32
            height: 44
            radius: 10
            color: "#2E2A2A"
            Row {
                anchors.fill: parent
                anchors.margins: 4
                Repeater {
                    model: picker.presenter ? picker.presenter.games : []
                    Rectangle {
                        readonly property bool chosen: picker.presenter
                                                       && picker.presenter.selectedGame === modelData.gameId
                        width: (parent.width) / Math.max(1, picker.presenter.games.length)
                        height: parent.height
                        radius: 8
                        color: chosen ? Qt.rgba(1, 0.27, 0, 0.85) : "transparent"
                        Text {
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: modelData.name
                            color: "white"
                            font.family: Theme.faceReadexPro
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: { picker.presenter.selectGame(modelData.gameId); search.text = "" }
                        }
                    }
                }
            }
        }

        Rectangle {
            x: 16
            width: parent.width - 32
            height: 44
            radius: 10
            color: "#2E2A2A"
            SvgBox {
                id: searchIcon
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                opacity: 0.7
                source: "qrc:/halvex/qml/Halvex/Home/icons/search.svg"
            }
            TextInput {
                id: search
                anchors.left: searchIcon.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                color: "white"
                font.family: Theme.faceReadexPro
                font.pixelSize: 14
                clip: true
                onTextEdited: picker.presenter.setSearchText(text)
                Text {
                    visible: search.text.length === 0
                    textFormat: Text.PlainText
                    text: qsTrId("sessionsMenuSearch")
                    color: "#C4C4C4"
                    font: search.font
                }
            }
        }

        ListView {
            id: list
            width: parent.width
            height: parent.height - y
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: picker.presenter ? picker.presenter.rows : []
            delegate: Item {
                width: list.width - 12
                height: 48
                Rectangle {
                    visible: index > 0
                    width: parent.width
                    height: 1
                    color: Qt.rgba(0xE0 / 255, 0xE0 / 255, 0xE0 / 255, 38 / 255)
                }
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.right: check.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: modelData.general ? qsTrId("editShiftProfileGeneral") : modelData.label
                    color: "white"
                    font.family: Theme.faceReadexPro
                    font.pixelSize: 16
                    elide: Text.ElideRight
                }
                SvgBox {
                    id: check
                    visible: modelData.checked
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    source: "qrc:/halvex/qml/Halvex/Home/icons/check.svg"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: picker.presenter.pick(modelData.code)
                }
            }
            // The scrollbar: accent thumb on a dark track.
            Rectangle {
                anchors.right: parent.right
                width: 8
                height: parent.height
                radius: 8
                color: "#191919"
                visible: list.contentHeight > list.height
                Rectangle {
                    width: 8
                    radius: 8
                    color: Theme.accent
                    y: list.visibleArea.yPosition * parent.height
                    height: Math.max(20, list.visibleArea.heightRatio * parent.height)
                }
            }
        }
    }
}
