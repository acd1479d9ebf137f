import QtQuick
import QtQuick.Window
import Halvex.Theme
import Halvex.Widgets
import Halvex.Navigation

// "Track Stats": the back button and the centred title; the track's name
// with its flag; the game switch when the track exists in two games or
// more; four cards in two columns; ten rows in one grouped list; then, when
// there are any, the best lap of each class and the ten best laps, each
// under its heading in a card.
GradientScaffold {
    id: page

    property QtObject presenter: null
    property bool animate: true

    readonly property var segments: presenter ? presenter.segments : []
    readonly property var classRows: presenter ? presenter.classRows : []
    readonly property var bestRows: presenter ? presenter.bestRows : []

    function back() {
        const navigator = NavigationSupport.nearestNavigator(page)
        if (navigator)
            navigator.pop()
    }

    appBar: Item {
        implicitHeight: 56
        SvgBox {
            objectName: "trackStatsBack"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: "qrc:/halvex/qml/Halvex/Stats/icons/back.svg"
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                cursorShape: Qt.PointingHandCursor
                onClicked: page.back()
            }
        }
        Text {
            anchors.centerIn: parent
            width: parent.width - 120
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: qsTrId("trackStatsTitle")
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 20
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
    }

    Flickable {
        id: list
        objectName: "trackStatsList"
        anchors.fill: parent
        contentHeight: content.implicitHeight + 24
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            x: 20
            y: 4
            width: list.width - 40
            spacing: 16

            TrackName {
                width: parent.width
                trackOrdinal: page.presenter ? page.presenter.trackOrdinal : 0
                gameId: page.presenter ? page.presenter.gameId : GameId.ForzaMotorsport
            }

            // The game switch: one segment per game, the selected one under a
            // highlight that slides to it.
            Rectangle {
                id: switcher
                objectName: "trackStatsGames"
                visible: page.segments.length >= 2
                readonly property real segmentWidth: 96
                readonly property int selectedIndex: {
                    for (let i = 0; i < page.segments.length; ++i) {
                        if (page.segments[i].selected)
                            return i
                    }
                    return -1
                }
                width: page.segments.length * segmentWidth + 8
                height: visible ? 44 : 0
                radius: 10
                color: "#59000000"
                Rectangle {
                    visible: switcher.selectedIndex >= 0
                    x: 4 + switcher.selectedIndex * switcher.segmentWidth
                    y: 4
                    width: switcher.segmentWidth
                    height: parent.height - 8
                    radius: 8
                    color: Theme.accent
                    Behavior on x {
                        enabled: page.animate
                        NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
                    }
                }
                Row {
                    x: 4
                    y: 4
                    Repeater {
                        model: page.segments
                        Item {
                            id: segment
                            required property var modelData
                            required property int index
                            objectName: "trackStatsGame_" + modelData.label
                            width: switcher.segmentWidth
                            height: switcher.height - 8
                            Row {
                                anchors.centerIn: parent
                                spacing: 8
                                GameIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 22
                                    height: 22
                                    icon: segment.modelData.icon
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    textFormat: Text.PlainText
                                    text: segment.modelData.label
                                    color: "white"
                                    font.family: Theme.faceNotoSans
                                    font.pixelSize: 14
                                    font.weight: Font.DemiBold
                                }
                            }
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: page.presenter.chooseSegment(segment.index)
                            }
                        }
                    }
                }
            }

            Grid {
                id: cards
                width: parent.width
                columns: 2
                spacing: 10
                Repeater {
                    model: page.presenter ? page.presenter.containers : []
                    StatContainer {
                        required property var modelData
                        width: (cards.width - cards.spacing) / 2
                        label: qsTrId(modelData.labelKey)
                        value: modelData.value
                        labelWidth: (page.Window.width > 0 ? page.Window.width : page.width) / 2 - 80
                    }
                }
            }

            ThinDivider {}

            Rectangle {
                width: parent.width
                height: tiles.implicitHeight
                radius: 16
                color: "#40000000"
                Column {
                    id: tiles
                    width: parent.width
                    Repeater {
                        id: tileRows
                        model: page.presenter ? page.presenter.tiles : []
                        Column {
                            id: tileRow
                            required property var modelData
                            required property int index
                            width: tiles.width
                            StatTile {
                                width: parent.width
                                icon: "qrc:/halvex/qml/Halvex/Stats/icons/" + tileRow.modelData.icon + ".svg"
                                label: qsTrId(tileRow.modelData.labelKey)
                                value: tileRow.modelData.value
                            }
                            ThinDivider {
                                visible: tileRow.index < tileRows.count - 1
                                x: 54
                                width: parent.width - 54
                            }
                        }
                    }
                }
            }

            Text {
                objectName: "trackStatsClassHeading"
                visible: page.classRows.length > 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: qsTrId("trackStatsBestLapClass")
                color: "white"
                font.family: Theme.faceReadexPro
                font.pixelSize: 20
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            GradientCard {
                visible: page.classRows.length > 0
                width: parent.width
                padding: 8
                contentItem: TrackStatsTable {
                    presenter: page.presenter
                    tableIndex: 0
                    rows: page.classRows
                }
            }

            Text {
                objectName: "trackStatsBestHeading"
                visible: page.bestRows.length > 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: qsTrId("trackStatsBestLaps")
                color: "white"
                font.family: Theme.faceReadexPro
                font.pixelSize: 20
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            GradientCard {
                visible: page.bestRows.length > 0
                width: parent.width
                padding: 8
                contentItem: TrackStatsTable {
                    presenter: page.presenter
                    tableIndex: 1
                    rows: page.bestRows
                }
            }
        }
    }
}
