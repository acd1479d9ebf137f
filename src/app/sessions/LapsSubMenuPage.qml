import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Navigation

// The laps list of one session (LapsSubMenuPresenter): the header (back,
// the editable upper-case title, the session menu's ellipsis), the car, the
// type chip with the imported badge and the date, then the scrolling part:
// the notes, "Analyze Session", the heading with the count, the column
// heads and one row per lap (number, type badge, time, delta, the sectors
// on large windows, a chevron), or the empty texts; a transfer file or a
// workbook under way shows its progress under the header. A row's tap opens the
// lap's insights; a right click opens the lap menu at the pointer. The
// dialogs and pickers open over it with Navigation.showModal; the merge
// picker is the sessions list in its pick mode.
GradientScaffold {
    id: page
    // The smoke tour finds the pushed page by this name (its route's).
    objectName: "pushedPage_LapsSubMenu"

    // The sessions' screen object (SessionsDestination).
    property QtObject screen: null
    property string sessionId
    property QtObject presenter: null
    property bool animate: true

    signal routeRequested(string route)

    implicitWidth: 1000
    implicitHeight: 700

    Component.onCompleted: if (!presenter && screen)
                               presenter = screen.newLapsSubMenu(page, sessionId)

    readonly property real shortestSide: Math.min(Window.width > 0 ? Window.width : width,
                                                  Window.height > 0 ? Window.height : height)
    onShortestSideChanged: if (presenter) presenter.shortestSide = shortestSide
    onPresenterChanged: if (presenter) presenter.shortestSide = shortestSide

    // The laps are still on their way.
    readonly property bool busy: presenter ? presenter.valid && !presenter.loaded : false
    readonly property bool showSectors: !!(presenter && presenter.showSectors)
    readonly property var rows: presenter ? presenter.rows : []

    function back() {
        if (Navigation.closeModal(page))
            return
        const navigator = NavigationSupport.nearestNavigator(page)
        if (navigator)
            navigator.pop()
    }

    function openDialog(route, id) {
        const factors = { SplitSessionModal: [0.45, 0.65] }
        const size = factors[route] || [0.5, 0.75]
        const components = {
            EditSessionNote: noteDialog, UpdateSessionPositions: positionsDialog,
            SplitSessionModal: splitDialog, SelectSessionType: sessionTypePicker, SelectLapType: lapTypePicker
        }
        if (route === "SessionsMenu") {
            // Made from its file: the list's page makes this page, so naming
            // its type here would be a cycle.
            const component = Qt.createComponent("SessionsScreen.qml")
            const picker = component.createObject(page, {
                screen: page.screen, animate: page.animate, options: { picksSession: true, similarTo: id }
            })
            if (!picker)
                return
            let picked = ""
            if (picker.presenter)
                picker.presenter.sessionPicked.connect(pickedId => picked = pickedId)
            Navigation.showModal(page, picker, { widthFactor: 0.5, heightFactor: 0.75 }).then(() => {
                picker.destroy()
                if (picked !== "" && page.presenter)
                    page.presenter.mergeWith(picked)
            })
            return
        }
        if (components[route])
            Navigation.showModal(page, components[route], {
                widthFactor: size[0], heightFactor: size[1],
                properties: { destination: page.screen, sessionId: id }
            })
    }

    function openScreen(route, id) {
        if (route === "NewLapInsights") {
            page.routeRequested(route) // nothing opens while no screen answers to it
            return
        }
        if (route === "SessionInsights") {
            // The session insights screen's page, made from its file (its
            // module sits beside this one), over its own screen object.
            const insights = page.screen ? page.screen.sessionInsightsScreen() : null
            const component = insights ? Qt.createComponent(
                "qrc:/halvex/qml/Halvex/SessionInsights/SessionInsightsScreen.qml") : null
            if (component && component.status === Component.Ready) {
                Navigation.pushWithSlide(page, component,
                                         { screen: insights, sessionId: id, animate: page.animate })
                return
            }
        }
        const titles = { SessionInsights: "lapsSubMenuAnalyze", CommunityLapsPage: "lapInsightsCompareWithCommunity",
                         CloudShareService: "lapInsightsShareToCommunity" }
        Navigation.pushWithSlide(page, standIn, { titleKey: titles[route] || route, route: route })
    }

    function openMenu(menu, entries, x, y, row) {
        menu.entries = entries
        menu.row = row
        menu.x = Math.max(8, Math.min(x, page.width - menu.width - 8))
        menu.y = Math.max(8, Math.min(y, page.height - menu.height - 8))
        menu.visible = true
    }

    Connections {
        target: page.presenter
        function onDialogRequested(route, id) { page.openDialog(route, id) }
        function onScreenRequested(route, id) { page.openScreen(route, id) }
        function onFocusTitleRequested() { title.forceActiveFocus(); title.selectAll() }
        function onCloseRequested() { page.back() }
        function onSessionChanged() { if (!title.activeFocus) title.text = page.presenter.title }
    }

    Component {
        id: standIn
        StandInPage {}
    }
    Component { id: noteDialog; EditSessionNote {} }
    Component { id: positionsDialog; UpdateSessionPositions {} }
    Component { id: splitDialog; SplitSessionModal { animate: page.animate } }
    Component {
        id: sessionTypePicker
        SelectSessionType {
            property QtObject destination
            property string sessionId
            Component.onCompleted: presenter = destination ? destination.newSessionTypePicker(this, sessionId) : null
        }
    }
    Component {
        id: lapTypePicker
        SelectLapType {
            property QtObject destination
            property string sessionId // the lap's id here
            Component.onCompleted: presenter = destination ? destination.newLapTypePicker(this, sessionId) : null
        }
    }
    // Header: back, title, ellipsis.
    Item {
        id: header
        x: 16
        y: 16
        width: parent.width - 32
        height: Math.max(44, title.contentHeight + 8)

        RoundIconButton {
            id: backButton
            objectName: "lapsSubMenuBack"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.topMargin: 4
            icon: "qrc:/halvex/qml/Halvex/Settings/icons/chevron.svg"
            iconRotation: 180
            onClicked: page.back()
        }
        TextInput {
            id: title
            objectName: "lapsSubMenuTitleField"
            anchors.left: backButton.right
            anchors.leftMargin: 14
            anchors.right: menuButton.visible ? menuButton.left : parent.right
            anchors.rightMargin: 12
            anchors.top: parent.top
            anchors.topMargin: 6
            height: Math.min(contentHeight, 3 * 30)
            clip: true
            wrapMode: TextInput.Wrap
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 24
            font.weight: Font.DemiBold
            selectByMouse: true
            validator: page.presenter ? page.presenter.titleValidator : null
            text: page.presenter ? page.presenter.title : ""
            onAccepted: {
                page.presenter.rename(text)
                focus = false
            }
        }
        RoundIconButton {
            id: menuButton
            objectName: "lapsSubMenuSessionMenu"
            visible: !!(page.presenter && page.presenter.showMenu && page.presenter.valid)
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 4
            icon: "qrc:/halvex/qml/Halvex/Settings/icons/more.svg"
            onClicked: {
                const point = mapToItem(page, 0, height + 4)
                page.openMenu(sessionMenu, page.presenter.sessionMenu, point.x - sessionMenu.width + width, point.y, -1)
            }
        }
    }

    WorkProgressBar {
        anchors.top: header.bottom
        anchors.topMargin: 2
        x: 16
        width: parent.width - 32
        working: !!(page.presenter && page.presenter.working)
        progress: page.presenter ? page.presenter.workProgress : 0
    }

    Column {
        id: facts
        visible: !!(page.presenter && page.presenter.valid)
        anchors.top: header.bottom
        anchors.topMargin: 8
        x: 16 + 50
        width: parent.width - 32 - 50
        spacing: 8
        CarName {
            visible: page.rows.length > 0
            width: Math.min(implicitWidth, parent.width)
            sizeScale: 0.85
            gameId: page.presenter ? page.presenter.car.game : 0
            carOrdinal: page.presenter ? page.presenter.car.carOrdinal : 0
            carClass: page.presenter ? page.presenter.car.carClass : ""
            carPerformanceIndex: page.presenter ? page.presenter.car.carPerformanceIndex : ""
        }
        Row {
            visible: !!(page.presenter && page.presenter.sessionType >= 0)
            spacing: 10
            height: 24
            SessionTypeChip {
                anchors.verticalCenter: parent.verticalCenter
                sessionType: parent.visible ? page.presenter.sessionType : 0
                verticalPadding: 3
            }
            Rectangle {
                visible: !!(page.presenter && page.presenter.imported)
                anchors.verticalCenter: parent.verticalCenter
                width: importedText.implicitWidth + 14
                height: 22
                radius: 6
                color: Qt.rgba(1, 1, 1, 0.12)
                Text {
                    id: importedText
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: qsTrId("importedChipLabel")
                    color: "white"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: page.presenter ? page.presenter.dateText : ""
                color: "#BDBDBD"
                font.family: Theme.faceNotoSans
                font.pixelSize: 13
            }
        }
    }

    Flickable {
        id: body
        objectName: "lapsSubMenuBody"
        visible: !!(page.presenter && page.presenter.valid)
        anchors.top: facts.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentHeight: content.height + 24
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: 16
            width: body.width - 32
            spacing: 12

            Rectangle {
                objectName: "lapsSubMenuNotes"
                visible: !!(page.presenter && page.presenter.notes !== "")
                width: parent.width
                height: notesText.implicitHeight + 20
                radius: 8
                color: Qt.rgba(1, 1, 1, 0.05)
                Rectangle {
                    width: 4
                    height: parent.height
                    radius: 2
                    color: Theme.accent
                }
                Text {
                    id: notesText
                    x: 16
                    y: 10
                    width: parent.width - 28
                    textFormat: Text.PlainText
                    text: page.presenter ? page.presenter.notes : ""
                    color: "white"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: page.openDialog("EditSessionNote", page.presenter.sessionId)
                }
            }
            DialogButton {
                objectName: "lapsSubMenuAnalyze"
                visible: !!(page.presenter && page.presenter.showAnalyze)
                width: Math.min(parent.width, 320)
                text: qsTrId("lapsSubMenuAnalyze")
                onClicked: page.presenter.analyze()
            }
            Text {
                textFormat: Text.PlainText
                text: page.presenter ? page.presenter.lapsHeading : ""
                color: "white"
                font.family: Theme.faceReadexPro
                font.pixelSize: 18
                font.weight: Font.DemiBold
            }
            Item {
                id: heads
                visible: page.rows.length > 0
                width: parent.width
                height: 24
                LapColumns {
                    anchors.fill: parent
                    showBadge: !!(page.presenter && page.presenter.hasLapTypes)
                    showSectors: page.showSectors
                    number: "#"
                    time: qsTrId("lapsSubMenuTime")
                    delta: qsTrId("lapsSubMenuDelta")
                    sectors: ["S1", "S2", "S3"]
                    heading: true
                }
            }
            Column {
                width: parent.width
                Repeater {
                    model: page.rows
                    Item {
                        objectName: "lapRow_" + index
                        width: content.width
                        height: 48
                        Rectangle {
                            anchors.fill: parent
                            anchors.bottomMargin: 1
                            radius: 6
                            color: modelData.best ? Qt.rgba(0.51, 0.22, 0.93, 0.35)
                                                  : rowArea.containsMouse ? Qt.rgba(1, 1, 1, 0.05) : "transparent"
                        }
                        LapColumns {
                            anchors.fill: parent
                            showBadge: !!(page.presenter && page.presenter.hasLapTypes)
                            showSectors: page.showSectors
                            number: String(modelData.number)
                            badge: modelData.badge
                            time: modelData.time
                            timeColor: modelData.timeColor
                            delta: modelData.delta
                            deltaColor: modelData.deltaColor
                            sectors: modelData.sectors.map(s => s.text)
                            sectorsBest: modelData.sectors.map(s => s.best)
                        }
                        ThinDivider {
                            anchors.bottom: parent.bottom
                            width: parent.width
                        }
                        MouseArea {
                            id: rowArea
                            anchors.fill: parent
                            hoverEnabled: true
                            acceptedButtons: Qt.LeftButton | Qt.RightButton
                            cursorShape: Qt.PointingHandCursor
                            onClicked: (mouse) => {
                                if (mouse.button === Qt.RightButton) {
                                    const point = mapToItem(page, mouse.x, mouse.y)
                                    page.openMenu(lapMenu, page.presenter.lapMenu(index), point.x, point.y, index)
                                } else {
                                    page.presenter.openLap(index)
                                }
                            }
                        }
                    }
                }
            }
            Column {
                objectName: "lapsSubMenuEmpty"
                visible: !!(page.presenter && page.presenter.loaded && page.rows.length === 0)
                width: parent.width
                topPadding: 40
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
                    text: qsTrId("lapsSubMenuNoLapsTitle")
                    color: "white"
                    font.family: Theme.faceReadexPro
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: qsTrId("lapsSubMenuNoLapsSubtitle")
                    color: "#BDBDBD"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 14
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    LoadingCircle {
        visible: !!(page.presenter && page.presenter.valid && !page.presenter.loaded)
        running: visible && page.animate
        anchors.centerIn: parent
        diameter: 40
    }

    // The menus at the pointer; a tap beside one closes it.
    MouseArea {
        anchors.fill: parent
        visible: sessionMenu.visible || lapMenu.visible
        acceptedButtons: Qt.AllButtons
        onClicked: {
            sessionMenu.visible = false
            lapMenu.visible = false
        }
    }
    PopupMenu {
        id: sessionMenu
        objectName: "lapsSubMenuSessionMenuPopup"
        onChosen: (action) => page.presenter.sessionAction(action)
    }
    PopupMenu {
        id: lapMenu
        objectName: "lapsSubMenuLapMenuPopup"
        onChosen: (action) => page.presenter.lapAction(lapMenu.row, action)
    }

    Keys.onEscapePressed: {
        if (sessionMenu.visible || lapMenu.visible) {
            sessionMenu.visible = false
            lapMenu.visible = false
        } else {
            page.back()
        }
    }
}
