import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The home page: the welcome line, the last stored session's card (track,
// car, session type and date beside the fastest lap, the optimal lap and the
// time still to find, with the analyse button while no recording runs), and
// this week's race starts, wins, podiums and poles against the week before.
// Until the database is open the page is drawn as placeholder shapes and
// takes no input.
Flickable {
    id: page

    property QtObject presenter: null
    // The banner promotions (PromoBanner).
    property var bannerPromos: []
    signal analyzeRequested()
    signal bannerLinkRequested(string url)
    signal communityInviteRequested()

    readonly property bool loaded: presenter ? presenter.loaded : false
    readonly property bool sideBySide: width - 40 > 1100

    contentHeight: column.y + column.height + 30
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    interactive: loaded

    component Skeleton: Rectangle {
        radius: 4
        color: Qt.rgba(1, 1, 1, 0.08)
    }

    component FigureRow: Item {
        property string labelKey
        property string value
        property color valueColor: "white"
        width: parent.width
        height: 26
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: qsTrId(parent.labelKey)
            color: "#C4C4C4"
            font.family: Theme.faceNotoSans
            font.pixelSize: 14
        }
        Text {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: parent.value
            color: parent.valueColor
            font.family: Theme.faceReadexPro
            font.pixelSize: 16
            font.weight: Font.DemiBold
        }
    }

    Column {
        id: column
        x: 20
        y: 10
        width: page.width - 40
        spacing: 16

        PromoBanner {
            width: parent.width
            promotions: page.bannerPromos
            onLinkRequested: (url) => page.bannerLinkRequested(url)
            onCommunityInviteRequested: page.communityInviteRequested()
        }

        Text {
            visible: page.loaded
            width: parent.width
            textFormat: Text.PlainText
            text: qsTrId("desktopHomeWelcome") + " " + (page.presenter ? page.presenter.userName : "")
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 34
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Skeleton { visible: !page.loaded; width: 300; height: 40 }

        Text {
            visible: page.presenter !== null && page.presenter.hasLastSession
            textFormat: Text.PlainText
            text: page.presenter ? page.presenter.lastSessionTitle : ""
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 20
            font.weight: Font.Medium
        }

        GradientCard {
            id: card
            visible: page.presenter !== null && page.presenter.hasLastSession
            width: parent.width
            padding: 20
            radius: 10

            Grid {
                id: halves
                width: card.availableWidth
                columns: page.sideBySide ? 2 : 1
                columnSpacing: 20
                rowSpacing: 20

                Column {
                    width: page.sideBySide ? (halves.width - 20) / 2 : halves.width
                    spacing: 6
                    TrackName {
                        width: parent.width
                        trackOrdinal: page.presenter ? page.presenter.trackOrdinal : -1
                        gameId: page.presenter ? page.presenter.gameId : 0
                    }
                    CarName {
                        width: parent.width
                        carOrdinal: page.presenter ? page.presenter.carOrdinal : 0
                        carClass: page.presenter ? page.presenter.carClass : ""
                        carPerformanceIndex: page.presenter ? page.presenter.carPerformanceIndex : ""
                        gameId: page.presenter ? page.presenter.gameId : 0
                        sizeScale: 0.9
                    }
                    Row {
                        spacing: 10
                        SessionTypeChip {
                            visible: page.presenter !== null && page.presenter.sessionType >= 0
                            anchors.verticalCenter: parent.verticalCenter
                            sessionType: page.presenter && page.presenter.sessionType >= 0
                                         ? page.presenter.sessionType : 0
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: page.presenter ? page.presenter.dateText : ""
                            color: "#C4C4C4"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 13
                            elide: Text.ElideRight
                        }
                    }
                }

                Rectangle {
                    width: page.sideBySide ? (halves.width - 20) / 2 : halves.width
                    height: figures.implicitHeight + 40
                    radius: 10
                    color: Qt.rgba(0, 0, 0, 0.35)
                    Column {
                        id: figures
                        x: 20
                        y: 20
                        width: parent.width - 40
                        spacing: 4
                        Rectangle {
                            visible: page.presenter !== null && !page.presenter.recordingActive
                            width: analyzeRow.implicitWidth + 28
                            height: 34
                            radius: 17
                            color: Theme.accent
                            Row {
                                id: analyzeRow
                                anchors.centerIn: parent
                                spacing: 6
                                SvgBox {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 16
                                    height: 16
                                    source: "qrc:/halvex/qml/Halvex/Home/icons/analyze.svg"
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    textFormat: Text.PlainText
                                    text: qsTrId("lapsSubMenuAnalyze")
                                    color: "white"
                                    font.family: Theme.faceNotoSans
                                    font.pixelSize: 13
                                    font.bold: true
                                }
                            }
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: { page.presenter.analyze(); page.analyzeRequested() }
                            }
                        }
                        Item { width: 1; height: 6 }
                        FigureRow {
                            labelKey: "desktopHomeFastestLap"
                            value: page.presenter ? page.presenter.fastestLapText : ""
                        }
                        FigureRow {
                            labelKey: "desktopHomeOptimalLap"
                            value: page.presenter ? page.presenter.optimalLapText : ""
                        }
                        FigureRow {
                            labelKey: "desktopHomeTimeToFind"
                            value: page.presenter ? page.presenter.timeToFindText : ""
                            valueColor: "#4DA3FF"
                        }
                    }
                }
            }
        }

        // The placeholder card while the database opens.
        Rectangle {
            visible: !page.loaded
            width: parent.width
            height: 160
            radius: 10
            color: Qt.rgba(1, 1, 1, 0.04)
            Column {
                x: 20
                y: 20
                spacing: 12
                Skeleton { width: 260; height: 22 }
                Skeleton { width: 200; height: 18 }
                Skeleton { width: 120; height: 18 }
                Skeleton { width: 180; height: 16 }
            }
        }

        Text {
            textFormat: Text.PlainText
            text: qsTrId("desktopHomeWeekStats")
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 20
            font.weight: Font.Medium
            opacity: page.loaded ? 1 : 0.3
        }

        Rectangle {
            id: tiles
            readonly property var list: page.loaded && page.presenter ? page.presenter.weekTiles : []
            visible: !page.loaded || list.length > 0
            width: parent.width
            height: (page.loaded ? list.length : 4) * 56
            radius: 10
            color: Qt.rgba(1, 1, 1, 0.05)
            Column {
                anchors.fill: parent
                Repeater {
                    model: page.loaded ? tiles.list : 4
                    Item {
                        readonly property var tile: page.loaded ? modelData : null
                        width: tiles.width
                        height: 56
                        Rectangle {
                            visible: index > 0
                            x: 56
                            width: parent.width - 56
                            height: 1
                            color: Theme.thinDivider
                        }
                        Rectangle {
                            x: 14
                            anchors.verticalCenter: parent.verticalCenter
                            width: 30
                            height: 30
                            radius: 8
                            color: Qt.rgba(1, 0.27, 0, 0.18)
                            SvgBox {
                                anchors.centerIn: parent
                                width: 18
                                height: 18
                                visible: parent.parent.tile !== null
                                source: parent.parent.tile ? "qrc:/halvex/qml/Halvex/Home/icons/"
                                                             + parent.parent.tile.icon + ".svg" : ""
                            }
                        }
                        Text {
                            x: 56
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: parent.tile ? qsTrId(parent.tile.labelKey) : ""
                            color: "white"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 15
                        }
                        Skeleton { visible: !page.loaded; x: 56; anchors.verticalCenter: parent.verticalCenter; width: 120; height: 16 }
                        Row {
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 12
                            Text {
                                visible: parent.parent.tile !== null && parent.parent.tile.changeShown
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: parent.parent.tile ? (parent.parent.tile.rise ? "▲ " : "▼ ")
                                                           + parent.parent.tile.changeText : ""
                                color: parent.parent.tile && parent.parent.tile.rise ? "#33D17A" : "#F9172B"
                                font.family: Theme.faceNotoSans
                                font.pixelSize: 13
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: parent.parent.tile ? parent.parent.tile.value : "--"
                                color: "white"
                                font.family: Theme.faceReadexPro
                                font.pixelSize: 20
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                }
            }
        }
    }
}
