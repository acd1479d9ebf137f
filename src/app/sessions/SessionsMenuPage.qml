import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Navigation

// The sessions list (SessionsMenuPresenter): the centred title with the
// count, the search field and the header buttons, the filter chips, then
// the rows, built as they scroll into view; the empty texts when there is
// no row, a loading circle while the first answer is on its way. Scrolling
// near the end asks for more rows; a transfer file or a workbook under way
// shows its progress on the divider. A row opens the session's laps list
// (LapsSubMenuPage); in the compare mode a row asks the shell for the lap
// picker; the other screens a row opens come from their own features, and
// until they land a stand-in page names them.
GradientScaffold {
    id: page

    property QtObject presenter: null
    property QtObject filters: null
    // The sessions' screen object (SessionsDestination): the type picker.
    property QtObject destination: null
    property bool animate: true

    signal closeRequested()
    // A screen of the shell's (the comparison's lap picker, once the compare
    // mode handed it the session's laps).
    signal routeRequested(string route)

    function openRoute(route, sessionId, slide) {
        if (route === "lapsSubMenu") {
            Navigation.pushWithSlide(page, lapsPage, { screen: page.destination, sessionId: sessionId,
                                                       animate: page.animate })
            return
        }
        if (route === "lapsToCompare") {
            page.routeRequested(route)
            return
        }
        const titles = {
            lapsSubMenu: "lapsSubMenuTitle",
            dynoInsights: "homeMenuDesktopDyno",
            f1SetupSuggestions: "homeMenuDesktopDyno"
        }
        Navigation.pushWithSlide(page, standInPage, { titleKey: titles[route] || route, route: route })
    }

    Connections {
        target: page.presenter
        function onOpenRequested(route, sessionId, slide) { page.openRoute(route, sessionId, slide) }
        function onCloseRequested() {
            if (!Navigation.closeModal(page))
                page.closeRequested()
        }
        function onEditCategoryRequested(sessionId) {
            Navigation.showModal(page, sessionTypePicker, {
                widthFactor: 0.5, heightFactor: 0.75, properties: { sessionId: sessionId }
            })
        }
    }

    Component {
        id: lapsPage
        LapsSubMenuPage {}
    }
    Component {
        id: standInPage
        StandInPage {}
    }
    Component {
        id: sessionTypePicker
        SelectSessionType {
            property string sessionId
            Component.onCompleted: presenter = page.destination
                                   ? page.destination.newSessionTypePicker(this, sessionId) : null
        }
    }

    Text {
        id: title
        objectName: "sessionsTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        textFormat: Text.PlainText
        text: page.presenter ? page.presenter.title : ""
        color: "white"
        font.family: Theme.faceReadexPro
        font.pixelSize: 22
        font.weight: Font.DemiBold
    }

    Item {
        id: header
        anchors.top: title.bottom
        anchors.topMargin: 14
        x: 16
        width: parent.width - 32
        height: 44

        Rectangle {
            id: searchBox
            anchors.left: parent.left
            anchors.right: buttons.left
            anchors.rightMargin: 8
            height: 40
            radius: 8
            color: Qt.rgba(1, 1, 1, 0.06)
            border.color: Qt.rgba(1, 1, 1, 0.12)
            SvgBox {
                id: searchIcon
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                source: "qrc:/halvex/qml/Halvex/Home/icons/search.svg"
            }
            TextInput {
                id: search
                objectName: "sessionsSearch"
                anchors.left: searchIcon.right
                anchors.leftMargin: 8
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                color: "white"
                font.family: Theme.faceNotoSans
                font.pixelSize: 15
                clip: true
                selectByMouse: true
                onTextEdited: page.presenter.setSearchText(text)
                Text {
                    visible: search.text === ""
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: qsTrId("sessionsMenuSearch")
                    color: "#8A8A8A"
                    font: search.font
                }
            }
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            HeaderButton {
                objectName: "sessionsDeleteSelected"
                visible: !!(page.presenter && page.presenter.selectionMode)
                icon: "qrc:/halvex/qml/Halvex/Sessions/icons/delete.svg"
                tint: "#E57373"
                onClicked: page.presenter.deleteSelected()
            }
            HeaderButton {
                objectName: "sessionsDebugDump"
                visible: !!(page.presenter && page.presenter.showDebug)
                icon: "qrc:/halvex/qml/Halvex/Home/icons/bug.svg"
                onClicked: page.presenter.dumpDebugSnapshot()
            }
            HeaderButton {
                objectName: "sessionsImport"
                visible: !!(page.presenter && page.presenter.showImportAndDelete)
                enabled: !!(page.presenter && !page.presenter.importing)
                icon: "qrc:/halvex/qml/Halvex/Sessions/icons/import.svg"
                onClicked: page.presenter.importTransferFile()
            }
            HeaderButton {
                objectName: "sessionsSelectionMode"
                visible: !!(page.presenter && page.presenter.showImportAndDelete)
                icon: "qrc:/halvex/qml/Halvex/Sessions/icons/delete.svg"
                onClicked: page.presenter.enterSelectionMode()
            }
        }
    }

    ThinDivider {
        id: divider
        anchors.top: header.bottom
        anchors.topMargin: 8
        width: parent.width
    }
    WorkProgressBar {
        anchors.verticalCenter: divider.verticalCenter
        width: parent.width
        working: !!(page.presenter && page.presenter.working)
        progress: page.presenter ? page.presenter.workProgress : 0
    }

    SessionFilterChips {
        id: chips
        visible: !!(page.presenter && page.presenter.showChips)
        anchors.top: divider.bottom
        anchors.topMargin: 8
        x: 16
        width: parent.width - 32
        height: visible ? 40 : 0
        presenter: page.filters
    }

    ListView {
        id: list
        objectName: "sessionsList"
        anchors.top: chips.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        cacheBuffer: 50
        boundsBehavior: Flickable.StopAtBounds
        model: page.presenter ? page.presenter.rows : []
        onContentYChanged: if (page.presenter)
                               page.presenter.scrolled(contentY - originY, Math.max(0, contentHeight - height))
        delegate: SessionRow {
            objectName: "sessionRow_" + index
            width: ListView.view.width
            session: modelData
            selectionMode: page.presenter.selectionMode
            onTapped: page.presenter.tap(index, Math.min(page.width, page.height))
            onDeleteRequested: page.presenter.deleteSession(index)
            onMenuRequested: (x, y) => {
                if (!page.presenter.contextMenuEnabled)
                    return
                const point = mapToItem(page, x, y)
                menu.row = index
                menu.x = Math.min(point.x, page.width - menu.width - 8)
                menu.y = Math.min(point.y, page.height - menu.height - 8)
                menu.visible = true
            }
        }
    }

    Column {
        objectName: "sessionsEmpty"
        visible: !!(page.presenter && !page.presenter.loading && page.presenter.rowCount === 0)
        anchors.centerIn: list
        width: Math.min(parent.width - 48, 420)
        spacing: 10
        SvgBox {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56
            opacity: 0.7
            source: "qrc:/halvex/qml/Halvex/Home/icons/inbox.svg"
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: page.presenter ? page.presenter.emptyTitle : ""
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 18
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: page.presenter ? page.presenter.emptySubtitle : ""
            color: "#BDBDBD"
            font.family: Theme.faceNotoSans
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }
    }

    LoadingCircle {
        visible: !!(page.presenter && page.presenter.loading && page.presenter.rowCount === 0)
        running: visible && page.animate
        anchors.centerIn: parent
        diameter: 40
    }

    // The row menu, at the pointer.
    MouseArea {
        anchors.fill: parent
        visible: menu.visible
        acceptedButtons: Qt.AllButtons
        onClicked: menu.visible = false
    }
    Rectangle {
        id: menu
        objectName: "sessionsRowMenu"
        property int row: -1
        visible: false
        width: 200
        height: menuColumn.implicitHeight + 8
        radius: 8
        color: "#2A2A2E"
        border.color: Qt.rgba(1, 1, 1, 0.12)
        Column {
            id: menuColumn
            y: 4
            width: parent.width
            Repeater {
                model: page.presenter ? page.presenter.contextMenu : []
                Item {
                    objectName: "rowMenu_" + modelData.action
                    width: menuColumn.width
                    height: 36
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 2
                        radius: 6
                        color: entryArea.containsMouse ? Qt.rgba(1, 1, 1, 0.10) : "transparent"
                    }
                    Text {
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: qsTrId(modelData.label)
                        color: modelData.action === "delete" ? "#E57373" : "white"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 14
                    }
                    MouseArea {
                        id: entryArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: {
                            menu.visible = false
                            page.presenter.contextAction(menu.row, modelData.action)
                        }
                    }
                }
            }
        }
    }
}
