import QtQuick
import QtQuick.Window
import Halvex.Theme
import Halvex.Widgets
import Halvex.Navigation
import Halvex.SessionInsights

// The session insights page (SessionInsightsPage from the screen's object):
// while the analysis runs a loading indicator with its progress; then the
// track, the car, the type chip, the imported chip and the date; the race
// pace card and, with positions, the positions card from 3 laps; the card
// grid; the laps table, scrolling sideways in a card of 750 px or narrower.
// The app bar: a close badge over the window or a back arrow when pushed,
// the title, and the spreadsheet and share actions, disabled until the
// analysis has answered and while either runs. The share action renders the
// picture variant of the header and the grid off screen at the window's
// shorter side and hands it to the page's actions.
GradientScaffold {
    id: page
    // The smoke tour finds the pushed page by this name (its route's).
    objectName: "pushedPage_sessionInsights"

    // The session insights screen's object (SessionInsightsScreen).
    property QtObject screen: null
    // Pushed pages name their session; over the window the screen's
    // modalSession is shown.
    property string sessionId
    property bool modal: sessionId === ""
    property QtObject presenter: null
    property bool animate: true

    signal routeRequested(string route)

    implicitWidth: 1100
    implicitHeight: 800
    extendBodyBehindAppBar: true

    readonly property QtObject insights: presenter ? presenter.insights : null
    readonly property QtObject actions: presenter ? presenter.actions : null
    readonly property bool busy: !insights || insights.busy
    readonly property bool shown: !!(insights && insights.shown && presenter.ready)
    readonly property bool failed: !!(insights && insights.failed)
    readonly property bool actionsEnabled: !!(actions && actions.enabled)
    readonly property int lapCount: insights ? insights.lapCount : 0
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property real windowHeight: Window.height > 0 ? Window.height : height

    Component.onCompleted: if (!presenter && screen)
                               presenter = screen.newPage(page, sessionId !== "" ? sessionId : screen.modalSession(), modal)

    function back() {
        if (Navigation.closeModal(page))
            return
        const navigator = NavigationSupport.nearestNavigator(page)
        if (navigator)
            navigator.pop()
    }

    function capture() {
        if (!actions || !actions.beginCapture())
            return
        picture.active = true
    }

    appBar: Item {
        implicitHeight: 56

        Item {
            id: leading
            objectName: page.modal ? "sessionInsightsClose" : "sessionInsightsBack"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            Rectangle {
                anchors.fill: parent
                visible: page.modal
                radius: width / 2
                color: Qt.rgba(0, 0, 0, 0.55)
            }
            SvgBox {
                anchors.centerIn: parent
                width: page.modal ? 18 : 24
                height: width
                source: page.modal ? "qrc:/halvex/qml/Halvex/SessionInsights/icons/close.svg"
                                   : "qrc:/halvex/qml/Halvex/SessionInsights/icons/back.svg"
            }
            MouseArea {
                anchors.fill: parent
                anchors.margins: -6
                cursorShape: Qt.PointingHandCursor
                onClicked: page.back()
            }
        }

        Text {
            anchors.centerIn: parent
            width: parent.width - 200
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: qsTrId("sessionInsightsTitle")
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 20
            font.weight: Font.DemiBold
            maximumLineCount: 1
            elide: Text.ElideRight
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 20
            Repeater {
                model: [{ name: "sessionInsightsExport", icon: "table" },
                        { name: "sessionInsightsShare", icon: "share" }]
                SvgBox {
                    objectName: modelData.name
                    readonly property bool usable: page.actionsEnabled
                    width: 24
                    height: 24
                    opacity: usable ? 1 : 0.4
                    source: "qrc:/halvex/qml/Halvex/SessionInsights/icons/" + modelData.icon + ".svg"
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -8
                        enabled: parent.usable
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            if (index === 0)
                                page.actions.exportSessionCsv()
                            else
                                page.capture()
                        }
                    }
                }
            }
        }
    }

    // While the analysis runs.
    Column {
        objectName: "sessionInsightsLoading"
        anchors.centerIn: parent
        visible: page.busy
        spacing: 16
        LoadingCircle {
            anchors.horizontalCenter: parent.horizontalCenter
            diameter: 50
            running: parent.visible && page.animate
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            height: 4
            radius: 2
            color: Qt.rgba(1, 1, 1, 0.15)
            Rectangle {
                objectName: "sessionInsightsProgress"
                width: parent.width * Math.max(0, Math.min(1, page.insights ? page.insights.progress : 0))
                height: parent.height
                radius: 2
                color: Theme.accent
            }
        }
    }

    Text {
        objectName: "sessionInsightsFailed"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 560)
        visible: page.failed
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: qsTrId("errorWidgetMessage")
        color: "white"
        font.family: Theme.faceReadexPro
        font.pixelSize: 14
    }

    Flickable {
        id: list
        objectName: "sessionInsightsBody"
        anchors.fill: parent
        anchors.topMargin: page.appBarHeight
        visible: page.shown
        contentHeight: content.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            x: 20
            width: list.width - 40
            spacing: 16

            SessionInsightsHeader {
                width: parent.width
                presenter: page.presenter
                selectable: true
                showImported: true
            }

            Repeater {
                model: page.shown && page.lapCount > 2
                       ? (page.insights.hasPositions ? ["racePace", "positions"] : ["racePace"]) : []
                GradientCard {
                    id: chartCard
                    objectName: modelData === "racePace" ? "racePaceCard" : "positionsCard"
                    width: content.width
                    height: 280
                    padding: 16
                    contentData: Column {
                        width: chartCard.availableWidth
                        spacing: 8
                        Text {
                            textFormat: Text.PlainText
                            text: qsTrId(modelData === "racePace" ? "sessionInsightsRacePace"
                                                                  : "sessionInsightsPositionsHistory")
                            color: "white"
                            font.family: Theme.faceReadexPro
                            font.pixelSize: 16
                            font.weight: 700
                        }
                        Loader {
                            width: parent.width
                            height: 280 - 32 - 24 - 16 - 24
                            sourceComponent: modelData === "racePace" ? racePaceChart : positionsChart
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            textFormat: Text.PlainText
                            text: qsTrId("sessionInsightsBottomTitle")
                            color: "#C4C4C4"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 12
                        }
                    }
                }
            }

            SessionCardGrid {
                width: parent.width
                presenter: page.presenter ? page.presenter.cards : null
                animate: page.animate
            }

            GradientCard {
                id: tableCard
                objectName: "lapsTableCard"
                width: content.width
                padding: 12
                readonly property bool scrolls: width <= 750
                contentData: Item {
                    width: tableCard.availableWidth
                    implicitHeight: lapsTable.implicitHeight + (tableCard.scrolls ? 8 : 0)
                    Flickable {
                        objectName: "lapsTableScroll"
                        anchors.fill: parent
                        contentWidth: lapsTable.width
                        contentHeight: lapsTable.height
                        flickableDirection: Flickable.HorizontalFlick
                        boundsBehavior: Flickable.StopAtBounds
                        interactive: tableCard.scrolls
                        clip: true
                        SessionLapsTable {
                            id: lapsTable
                            objectName: "lapsTable"
                            width: tableCard.scrolls ? implicitWidth : tableCard.availableWidth
                            rows: page.presenter ? page.presenter.lapRows : []
                        }
                    }
                }
            }
        }
    }

    Component {
        id: racePaceChart
        RacePaceChartView {
            pace: page.insights.racePace
            frame: page.insights.frame
        }
    }
    Component {
        id: positionsChart
        PositionsChartView {
            positions: page.insights.positions
            frame: page.insights.frame
        }
    }

    // The picture, off screen: the header without the imported chip and the
    // grid in plain text, at the window's shorter side with a 20 px margin.
    Loader {
        id: picture
        active: false
        x: -width - 100
        sourceComponent: SessionInsightsPicture {
            id: sheet
            presenter: page.presenter
            width: page.actions ? page.actions.pictureWidth(page.windowWidth, page.windowHeight) : 400
            Component.onCompleted: {
                layout()
                Qt.callLater(grab)
            }
            function grab() {
                const ratio = page.Screen.devicePixelRatio > 0 ? page.Screen.devicePixelRatio : 1
                const ok = sheet.grabToImage(result => {
                    if (page.actions)
                        page.actions.saveCapture(result)
                    picture.active = false
                }, Qt.size(sheet.width * ratio, sheet.height * ratio))
                if (!ok) {
                    if (page.actions)
                        page.actions.saveCapture(null)
                    picture.active = false
                }
            }
        }
    }
}
