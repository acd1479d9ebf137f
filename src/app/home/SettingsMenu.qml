import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The settings hub: the settings card and the contact card, each entry a row
// with its icon badge, title and subtitle (the Connection entry with its
// status chip), and in the phone-style UI the version footer. Taps go to the
// presenter, which asks for the page, starts the overlay's editing mode or
// opens a web page.
Flickable {
    id: page

    property QtObject presenter: null

    contentHeight: column.height + 40
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    component Heading: Text {
        textFormat: Text.PlainText
        color: "white"
        font.family: Theme.faceReadexPro
        font.pixelSize: 22
        font.weight: Font.DemiBold
    }

    component EntryCard: Rectangle {
        id: entryCard
        property var entries: []
        width: parent.width
        height: entryColumn.height
        radius: 12
        color: "#2E2A2A"
        Column {
            id: entryColumn
            width: parent.width
            Repeater {
                model: entryCard.entries
                Item {
                    objectName: "settingsEntry_" + modelData.titleKey
                    width: entryColumn.width
                    height: modelData.subtitleKey !== "" ? 66 : 54
                    ThinDivider {
                        visible: index > 0
                        x: 62
                        width: parent.width - 62
                    }
                    Rectangle {
                        id: badge
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 32
                        radius: 9
                        color: Qt.rgba(1, 0.27, 0, 0.2)
                        SvgBox {
                            anchors.centerIn: parent
                            width: 18
                            height: 18
                            source: "qrc:/halvex/qml/Halvex/Home/icons/" + modelData.icon + ".svg"
                        }
                    }
                    Column {
                        anchors.left: badge.right
                        anchors.leftMargin: 14
                        anchors.right: chip.visible ? chip.left : parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Text {
                            width: parent.width
                            textFormat: Text.PlainText
                            text: qsTrId(modelData.titleKey)
                            color: "white"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                        }
                        Text {
                            visible: modelData.subtitleKey !== ""
                            width: parent.width
                            textFormat: Text.PlainText
                            text: modelData.subtitleKey !== "" ? qsTrId(modelData.subtitleKey) : ""
                            color: "#A8A8A8"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 12
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                    Rectangle {
                        id: chip
                        // Connection only.
                        visible: modelData.entry === 0
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: chipRow.implicitWidth + 18
                        height: 24
                        radius: 12
                        color: "#191919"
                        Row {
                            id: chipRow
                            anchors.centerIn: parent
                            spacing: 6
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 7
                                height: 7
                                radius: 3.5
                                color: page.presenter && page.presenter.telemetryReceiving ? "#00FF15" : "#F9172B"
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: !page.presenter ? ""
                                      : page.presenter.chipTranslated ? qsTrId(page.presenter.chipText)
                                                                      : page.presenter.chipText
                                color: "white"
                                font.family: Theme.faceNotoSans
                                font.pixelSize: 12
                            }
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: page.presenter.activate(modelData.entry)
                    }
                }
            }
        }
    }

    Column {
        id: column
        x: 20
        y: 30
        width: Math.min(page.width - 40, 760)
        spacing: 14

        Heading { text: qsTrId("settingsMenuTitle") }
        EntryCard { entries: page.presenter ? page.presenter.settingsEntries : [] }
        Item { width: 1; height: 8 }
        Heading { text: qsTrId("settingsMenuContactUs") }
        EntryCard { entries: page.presenter ? page.presenter.contactEntries : [] }
        Text {
            visible: page.presenter !== null && page.presenter.showFooter
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: page.presenter ? page.presenter.footerText : ""
            color: "#C4C4C4"
            font.family: Theme.faceReadexPro
            font.pixelSize: 12
        }
    }
}
