import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Navigation

// The lap insights page: the title bar with the way back, the lap's title
// and the actions menu, and the body: a busy indicator while the lap loads,
// the failure text with the way back when the load failed or the lap is
// gone, else the lap's figures, its track map and its chart cards.
// Everything it shows comes from `presenter` (LapInsightsPresenter); values
// and units come ready to show. The menu's items and actions are `menu`'s
// (LapInsightsMenuPresenter); its lap type picker and sessions list are made
// from their files over `sessionsScreen` (the sessions' screen object).
GradientScaffold {
    id: page
    objectName: "lapInsightsPage"

    property QtObject presenter: null
    property QtObject menu: null
    property QtObject sessionsScreen: null
    property bool animate: true

    signal routeRequested(string route)

    // The page's gradient runs under the title bar too: the page hides what
    // it covers.
    extendBodyBehindAppBar: true

    signal backRequested()

    // The menu at its button, its items as they are now.
    function openMenu() {
        menuPopup.entries = page.menu ? page.menu.items() : []
        menuPopup.visible = true
        menuPopup.forceActiveFocus()
    }

    function openTypePicker(lapId) {
        if (!page.sessionsScreen)
            return
        // Made from its file: the sessions' module is another feature's.
        const component = Qt.createComponent("qrc:/halvex/qml/Halvex/Sessions/SelectLapType.qml")
        const picker = component.createObject(page)
        if (!picker)
            return
        picker.presenter = page.sessionsScreen.newLapTypePicker(picker, lapId)
        Navigation.showModal(page, picker, { widthFactor: 0.5, heightFactor: 0.75 }).then(() => picker.destroy())
    }

    function openSessionsList(sessionId, lapId) {
        if (!page.sessionsScreen)
            return
        const component = Qt.createComponent("qrc:/halvex/qml/Halvex/Sessions/SessionsScreen.qml")
        const list = component.createObject(page, {
            screen: page.sessionsScreen, animate: page.animate, options: { similarTo: sessionId, compareLap: lapId }
        })
        if (!list)
            return
        list.routeRequested.connect(route => page.routeRequested(route))
        Navigation.showModal(page, list, { widthFactor: 0.5, heightFactor: 0.75 }).then(() => list.destroy())
    }

    Connections {
        target: page.menu
        function onRouteRequested(route) { page.routeRequested(route) }
        function onTagRequested(lapId) { page.openTypePicker(lapId) }
        function onCompareSessionsRequested(sessionId, lapId) { page.openSessionsList(sessionId, lapId) }
        function onCloseRequested() { page.backRequested() }
    }

    readonly property bool busy: presenter ? presenter.busy : true
    readonly property bool failed: presenter ? presenter.failed : false
    readonly property bool shown: presenter ? presenter.shown : false

    component ElementColumn: Flickable {
        id: flick
        property var elements: []
        property QtObject presenter: null
        property bool animate: true
        property real minimumContentHeight: 0
        contentHeight: Math.max(elementColumn.height + 32, minimumContentHeight)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: elementColumn
            x: 16
            y: 16
            width: flick.width - 32
            spacing: 16
            Repeater {
                model: flick.elements
                InsightsElementView {
                    required property string modelData
                    width: elementColumn.width
                    presenter: flick.presenter
                    name: modelData
                    animate: flick.animate
                }
            }
        }
    }

    component BackButton: Rectangle {
        id: button
        signal clicked()
        width: 36
        height: 36
        radius: 18
        color: backArea.containsMouse ? "#444444" : "#333333"
        Text {
            anchors.centerIn: parent
            text: "\u2190"
            color: "white"
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }
        MouseArea {
            id: backArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: button.clicked()
        }
    }

    appBar: Item {
        implicitHeight: 56
        BackButton {
            objectName: "lapInsightsBack"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            onClicked: page.backRequested()
        }
        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: page.presenter ? qsTrId("lapInsightsTitle").replace("@lap", page.presenter.lapNumber) : ""
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 20
            font.weight: Font.DemiBold
        }
        Rectangle {
            id: menuButton
            objectName: "lapInsightsMenuButton"
            visible: page.menu !== null
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            radius: 18
            color: menuArea.containsMouse || menuPopup.visible ? "#444444" : "#333333"
            SvgBox {
                anchors.centerIn: parent
                width: 22
                height: 22
                source: "qrc:/halvex/qml/Halvex/Insights/icons/more.svg"
            }
            MouseArea {
                id: menuArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: page.openMenu()
            }
        }
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: page.appBarHeight

        LoadingCircle {
            objectName: "lapInsightsBusy"
            anchors.centerIn: parent
            visible: page.busy
            diameter: 50
            running: visible && page.animate
        }

        Column {
            objectName: "lapInsightsFailed"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 560)
            visible: page.failed
            spacing: 20
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: qsTrId("errorWidgetMessage")
                color: "white"
                font.family: Theme.faceReadexPro
                font.pixelSize: 14
            }
            BackButton {
                anchors.horizontalCenter: parent.horizontalCenter
                onClicked: page.backRequested()
            }
        }

        // The lap shown: the desktop arrangement from 900 px of available
        // width (the charts, and the cards in a column of a fifth of the
        // window), else one column. Each column scrolls on its own.
        Item {
            id: shownBody
            objectName: "lapInsightsBody"
            anchors.fill: parent
            visible: page.shown
            readonly property bool desktop: page.shown ? page.presenter.desktopLayout(width) : true

            ElementColumn {
                objectName: "lapInsightsCharts"
                presenter: page.presenter
                animate: page.animate
                visible: shownBody.desktop
                x: 0
                width: parent.width - cardsColumn.width
                height: parent.height
                elements: visible && page.shown ? page.presenter.desktopCharts : []
            }
            ElementColumn {
                id: cardsColumn
                objectName: "lapInsightsCards"
                presenter: page.presenter
                animate: page.animate
                visible: shownBody.desktop
                x: parent.width - width
                width: Math.max(0.2 * page.width, 280)
                height: parent.height
                // Scrollable even when the cards are short.
                boundsBehavior: Flickable.DragOverBounds
                minimumContentHeight: height + 1
                elements: visible && page.shown ? page.presenter.desktopCards : []
            }
            ElementColumn {
                objectName: "lapInsightsMobile"
                presenter: page.presenter
                animate: page.animate
                visible: !shownBody.desktop
                anchors.fill: parent
                elements: visible && page.shown ? page.presenter.mobileElements : []
            }
        }
    }

    // The pull-down menu under its button, kept inside the page; a tap
    // outside or Escape closes it, a tap on an item closes it and runs it.
    MouseArea {
        anchors.fill: parent
        visible: menuPopup.visible
        acceptedButtons: Qt.AllButtons
        onClicked: menuPopup.visible = false
    }
    Rectangle {
        id: menuPopup
        objectName: "lapInsightsMenu"
        property var entries: []
        visible: false
        focus: visible
        Keys.onEscapePressed: (event) => { visible = false; event.accepted = true }
        width: 300
        height: entries.length > 0 ? menuColumn.implicitHeight + 12 : 0
        x: Math.max(8, page.width - width - 12)
        y: Math.min(page.appBarHeight + 4, Math.max(8, page.height - height - 8))
        radius: 10
        color: "#2A2A2E"
        border.color: Qt.rgba(1, 1, 1, 0.12)
        Column {
            id: menuColumn
            y: 6
            width: parent.width
            Repeater {
                model: menuPopup.entries
                Item {
                    required property var modelData
                    objectName: "lapInsightsMenu_" + modelData.action
                    width: menuColumn.width
                    // Grows with a subtitle that takes two lines.
                    height: Math.max(modelData.subtitleKey !== "" ? 58 : 44, itemText.implicitHeight + 20)
                    Rectangle {
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        anchors.rightMargin: 4
                        radius: 6
                        color: itemArea.containsMouse ? Qt.rgba(1, 1, 1, 0.10) : "transparent"
                    }
                    SvgBox {
                        id: itemIcon
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        source: "qrc:/halvex/qml/Halvex/Insights/icons/" + modelData.icon + ".svg"
                    }
                    Column {
                        id: itemText
                        anchors.left: itemIcon.right
                        anchors.leftMargin: 12
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Text {
                            width: parent.width
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: qsTrId(modelData.labelKey)
                            color: modelData.destructive ? "#E57373" : "white"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 14
                        }
                        Text {
                            visible: modelData.subtitleKey !== ""
                            width: parent.width
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                            text: modelData.subtitleKey !== "" ? qsTrId(modelData.subtitleKey) : ""
                            color: "#9E9E9E"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 11
                        }
                    }
                    MouseArea {
                        id: itemArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            menuPopup.visible = false
                            page.menu.choose(modelData.action)
                        }
                    }
                }
            }
        }
    }
}
