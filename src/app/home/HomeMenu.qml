import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Navigation
import Halvex.LiveViews

// The home shell after sign-in: the rail (256 px: the active-game card, the
// recording card, a card per screen that opens over the whole shell (the
// live dashboard), the registered destinations, the update card and the
// version label; it scrolls when the window is shorter, with a bar and a
// fade at the cut edge), a thin divider, and the selected destination's
// page. A destination marked `nested` holds its page in a navigator of its
// own, so pages opened from there slide in beside the rail. Leaving a
// destination discards its page; coming back shows its first page anew.
//
// The destinations come from the presenter ({route, titleKey, icon, nested,
// page}); a page is loaded from its file with `screen`, its route's object
// from `screens` (app/screens/screen_host.h), and an `animate` that follows
// the shell's. A destination without a page shows an empty page with its
// title. A page asks for another route with its routeRequested(route)
// signal, and a screen object through the screens' modalRequested; a modal
// screen (the settings pages) opens with showModal over the window, sized as
// registered, its page loaded from its file with its
// route's object, and a page inside asks for routes the same way. Escape
// closes the top modal, else the topmost page open over the shell, else goes back
// one page in the selected destination's navigator, else does nothing.
GradientScaffold {
    id: shell
    objectName: "homeMenu"

    property QtObject presenter: null
    property real topInset: 0
    property bool animate: true

    // The registered screens' objects and pages (ScreenHost: screen(route),
    // overShell, coveringPages); null: every page is empty and no card opens.
    property QtObject screens: null

    signal releaseNotesRequested()

    readonly property int selectedIndex: presenter ? presenter.selectedIndex : 0
    readonly property var destinations: presenter ? presenter.destinations : []
    readonly property var selectedDestination: destinations.length > selectedIndex
                                               ? destinations[selectedIndex] : ({})
    readonly property var overShell: screens ? screens.overShell : []
    // Every page over the whole shell: the cards' and those other screens open.
    readonly property var coveringPages: screens ? screens.coveringPages : []
    readonly property Item currentPage: pageArea.item

    function screenOf(route) {
        return screens ? screens.screen(route) : null
    }

    // A rail destination is selected; a screen over the shell or a modal
    // screen opens. false when no screen answers to `route`.
    function navigate(route) {
        for (let i = 0; i < overShell.length; ++i) {
            if (overShell[i].route === route) {
                const screen = screenOf(route)
                return screen ? screen.open() : false
            }
        }
        return presenter ? presenter.openScreen(route) : false
    }

    // The modal screen of `route` over the window.
    function openModal(route) {
        const modal = screens ? screens.modal(route) : ({})
        if (modal.page === undefined)
            return false
        const windowHeight = shell.Window.window ? shell.Window.window.height : shell.height
        Navigation.showModal(shell, modalPage, {
            widthFactor: modal.widthFactor,
            heightFactor: modal.height > 0 ? Math.min(1, modal.height / windowHeight) : undefined,
            properties: { route: route, page: modal.page, screen: screenOf(route) }
        })
        return true
    }

    Connections {
        target: shell.presenter
        ignoreUnknownSignals: true
        function onModalRequested(route) { shell.openModal(route) }
    }
    // A screen object asks for a modal screen (a saved recording's laps).
    Connections {
        target: shell.screens
        ignoreUnknownSignals: true
        function onModalRequested(route) { shell.openModal(route) }
    }

    // The topmost open page over the shell: the later of the covering pages
    // draws over the earlier ones.
    function openOverShell() {
        for (let i = coveringPages.length - 1; i >= 0; --i) {
            const screen = screenOf(coveringPages[i].route)
            if (screen && screen.pageOpen) {
                return screen
            }
        }
        return null
    }

    // true when Escape did something.
    function handleEscape() {
        const open = Navigation.openPresenters
        if (open.length > 0) {
            open[open.length - 1].close()
            return true
        }
        const over = openOverShell()
        if (over) {
            over.close()
            return true
        }
        const page = pageArea.item
        if (selectedDestination.nested && page && page.depth > 1) {
            page.pop()
            return true
        }
        return false
    }

    function showPage() {
        pageArea.sourceComponent = undefined
        pageArea.sourceComponent = selectedDestination.nested ? navigatorPage
                                                              : (selectedDestination.page ? routePage : emptyPage)
    }

    onSelectedDestinationChanged: showPage()
    Component.onCompleted: showPage()

    focus: true
    Keys.onEscapePressed: (event) => { handleEscape(); event.accepted = true }

    Component {
        id: emptyPage
        EmptyPage {
            titleKey: shell.selectedDestination.titleKey !== undefined ? shell.selectedDestination.titleKey : ""
        }
    }
    // The selected destination's page, loaded from its file.
    Component {
        id: routePage
        ScreenPage {
            route: shell.selectedDestination.route
            page: shell.selectedDestination.page
            screen: shell.screenOf(route)
            animate: shell.animate
            onRouteRequested: (route) => shell.navigate(route)
        }
    }
    // A modal screen's page, loaded from its file.
    Component {
        id: modalPage
        ScreenPage {
            objectName: "modalPage_" + route
            animate: shell.animate
            onRouteRequested: (route) => shell.navigate(route)
        }
    }
    Component {
        id: navigatorPage
        SlideNavigator {
            initialItem: shell.selectedDestination.page ? routePage : emptyPage
        }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: shell.topInset

        Flickable {
            id: rail
            objectName: "rail"
            width: 256
            height: parent.height
            contentHeight: Math.max(height, leading.height + trailing.height + 40)
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: leading
                x: 13
                y: 13
                width: 230
                spacing: 10

                Rectangle {
                    id: gameCard
                    width: 230
                    height: 100
                    radius: 8
                    color: "#2E2A2A"
                    clip: true
                    Rectangle {
                        // Stands in for the game's picture at 30 %.
                        anchors.fill: parent
                        radius: 8
                        opacity: 0.3
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: "#000000" }
                            GradientStop { position: 1; color: "#7A2A10" }
                        }
                    }
                    Column {
                        x: 14
                        y: 18
                        width: parent.width - 28
                        spacing: 10
                        Item {
                            width: parent.width
                            height: 18
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: qsTrId("connectionSettingsActiveGame")
                                color: "#C4C4C4"
                                font.family: Theme.faceNotoSans
                                font.pixelSize: 12
                            }
                            SvgBox {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                width: 16
                                height: 16
                                source: "qrc:/halvex/qml/Halvex/Home/icons/settings.svg"
                            }
                        }
                        Text {
                            width: parent.width
                            textFormat: Text.PlainText
                            text: shell.presenter ? shell.presenter.activeGameName : ""
                            color: "white"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 14
                            font.bold: true
                            elide: Text.ElideRight
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: shell.navigate("ConnectionSettings")
                    }
                }

                Rectangle {
                    id: recordingCard
                    readonly property bool recording: shell.presenter ? shell.presenter.recordingActive : false
                    readonly property bool receiving: shell.presenter ? shell.presenter.telemetryReceiving : false
                    width: 230
                    height: 62
                    radius: 8
                    color: "#2E2A2A"

                    Rectangle {
                        id: recordButton
                        objectName: recordingCard.recording ? "homeStopRecordingButton" : "homeStartRecordingButton"
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 38
                        height: 38
                        radius: 19
                        color: "transparent"
                        border.color: "white"
                        border.width: 1.5
                        Rectangle {
                            anchors.centerIn: parent
                            width: recordingCard.recording ? 20 : 30
                            height: width
                            radius: recordingCard.recording ? 3 : 15
                            color: "#F9172B"
                            Behavior on width {
                                enabled: shell.animate
                                NumberAnimation { duration: 1000; easing.type: Easing.InOutElastic }
                            }
                            Behavior on radius {
                                enabled: shell.animate
                                NumberAnimation { duration: 1000; easing.type: Easing.InOutElastic }
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: shell.presenter.toggleRecording()
                        }
                    }
                    Column {
                        anchors.left: recordButton.right
                        anchors.leftMargin: 12
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Text {
                            width: parent.width
                            textFormat: Text.PlainText
                            text: qsTrId(recordingCard.recording ? "homeMenuStopRecording" : "homeMenuStartRecording")
                            color: "white"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 14
                            font.bold: true
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        Row {
                            spacing: 4
                            LiveStatus {
                                anchors.verticalCenter: parent.verticalCenter
                                size: 0.7
                                running: shell.animate
                                color: recordingCard.receiving ? "#00FF15" : "#F9172B"
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: qsTrId(recordingCard.receiving ? "connectionSettingsConnected"
                                                                     : "connectionSettingsDisconnected")
                                color: "#C4C4C4"
                                font.family: Theme.faceNotoSans
                                font.pixelSize: 10
                            }
                        }
                    }
                }

                // A card per screen that opens over the whole shell.
                Repeater {
                    model: shell.overShell
                    Rectangle {
                        id: overCard
                        required property var modelData
                        readonly property QtObject screen: shell.screenOf(modelData.route)
                        objectName: "overShellEntry_" + modelData.route
                        width: 230
                        // Grows with a subtitle that takes two lines.
                        height: Math.max(52, cardText.implicitHeight + 16)
                        radius: 8
                        color: cardArea.containsMouse ? "#3A3535" : "#2E2A2A"
                        opacity: screen ? 1 : 0.5
                        SvgBox {
                            id: cardIcon
                            x: 20
                            anchors.verticalCenter: parent.verticalCenter
                            width: 22
                            height: 22
                            source: "qrc:/halvex/qml/Halvex/Home/icons/" + overCard.modelData.icon + ".svg"
                        }
                        Column {
                            id: cardText
                            anchors.left: cardIcon.right
                            anchors.leftMargin: 20
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            Text {
                                width: parent.width
                                textFormat: Text.PlainText
                                text: qsTrId(overCard.modelData.titleKey)
                                color: "white"
                                font.family: Theme.faceNotoSans
                                font.pixelSize: 14
                                font.bold: true
                                elide: Text.ElideRight
                            }
                            Text {
                                width: parent.width
                                visible: overCard.modelData.subtitleKey !== ""
                                textFormat: Text.PlainText
                                text: overCard.modelData.subtitleKey !== "" ? qsTrId(overCard.modelData.subtitleKey) : ""
                                color: "#C4C4C4"
                                font.family: Theme.faceNotoSans
                                font.pixelSize: 10
                                wrapMode: Text.Wrap
                            }
                        }
                        MouseArea {
                            id: cardArea
                            anchors.fill: parent
                            enabled: overCard.screen !== null
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: shell.navigate(overCard.modelData.route)
                        }
                    }
                }

                Item { width: 1; height: 4 }

                Repeater {
                    model: shell.destinations
                    RailDestination {
                        objectName: "railDestination_" + modelData.route
                        x: -13
                        icon: modelData.icon
                        titleKey: modelData.titleKey
                        selected: index === shell.selectedIndex
                        onActivated: shell.presenter.select(index)
                    }
                }
            }

            Column {
                id: trailing
                x: 13
                y: Math.max(leading.y + leading.height + 20, rail.height - height - 13)
                width: 230
                spacing: 20
                UpdateCard {
                    width: parent.width
                    presenter: shell.presenter
                    compact: rail.height < 100
                    animate: shell.animate
                    onReleaseNotesRequested: shell.releaseNotesRequested()
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    textFormat: Text.PlainText
                    text: shell.presenter ? shell.presenter.versionLabel : ""
                    color: "#C4C4C4"
                    font.family: Theme.faceReadexPro
                    font.pixelSize: 12
                }
            }
        }

        // The hint that the rail goes on: a bar at its right edge and a fade
        // at each edge that has more above or below it.
        Rectangle {
            objectName: "railScrollBar"
            visible: rail.contentHeight > rail.height + 1
            x: 250
            y: rail.visibleArea.yPosition * rail.height
            width: 4
            height: rail.visibleArea.heightRatio * rail.height
            radius: 2
            color: Qt.rgba(1, 1, 1, 0.35)
        }
        Rectangle {
            visible: !rail.atYBeginning
            width: 250
            height: 24
            gradient: Gradient {
                GradientStop { position: 0; color: "#E0151111" }
                GradientStop { position: 1; color: "#00151111" }
            }
        }
        Rectangle {
            visible: !rail.atYEnd
            y: rail.height - height
            width: 250
            height: 24
            gradient: Gradient {
                GradientStop { position: 0; color: "#00151111" }
                GradientStop { position: 1; color: "#E0151111" }
            }
        }

        Rectangle {
            id: divider
            x: 256
            width: 1
            height: parent.height
            color: Qt.rgba(1, 1, 1, 0.08)
        }

        Loader {
            id: pageArea
            anchors.left: divider.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            clip: true
        }
    }

    // The screens over the whole shell, each while its object holds it open.
    Repeater {
        model: shell.coveringPages
        Loader {
            id: over
            required property var modelData
            readonly property QtObject screen: shell.screenOf(modelData.route)
            anchors.fill: parent
            anchors.topMargin: shell.topInset
            active: screen !== null && screen.pageOpen
            sourceComponent: ScreenPage {
                objectName: "overShellPage_" + route
                route: over.modelData.route
                page: over.modelData.page
                screen: over.screen
                animate: shell.animate
                onRouteRequested: (route) => shell.navigate(route)
            }
        }
    }
}
