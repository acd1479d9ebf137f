import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The lap insights page: the title bar with the way back and the lap's
// title, and the body: a busy indicator while the lap loads, the failure
// text with the way back when the load failed or the lap is gone, else the
// lap's figures, its track map and its chart cards. Everything it shows comes from `presenter`
// (LapInsightsPresenter); values and units come ready to show.
GradientScaffold {
    id: page
    objectName: "lapInsightsPage"

    property QtObject presenter: null
    property bool animate: true

    // The page's gradient runs under the title bar too: the page hides what
    // it covers.
    extendBodyBehindAppBar: true

    signal backRequested()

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
                width: Math.max(0.2 * page.width, 0)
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
}
