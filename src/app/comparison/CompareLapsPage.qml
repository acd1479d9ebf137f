import QtQuick
import QtQuick.Controls
import Halvex.Theme
import Halvex.Widgets

// The comparison of two laps: the title bar with the way back and the
// title, and the body: a busy indicator while the laps load, the refusal of
// two games or the failure text with the way back, else the two-column
// layout from 900 px of available width (the telemetry charts, and the lap
// card, the track card and the race insights card in a column of a fifth of
// the window, each column scrolled on its own) or the phone layout's one
// column. It slides in from the right when it opens. Everything it shows
// comes from `presenter` (ComparisonPresenter), ready to show.
GradientScaffold {
    id: page
    objectName: "compareLapsPage"

    property QtObject presenter: null
    property bool animate: true

    extendBodyBehindAppBar: true

    signal backRequested()

    readonly property bool busy: presenter ? presenter.busy : true
    readonly property bool refused: presenter ? presenter.refused : false
    readonly property bool failed: presenter ? presenter.failed : false
    readonly property bool shown: presenter ? presenter.shown : false

    // Pushed with a slide, as a page over the shell.
    transform: Translate { id: slide; x: 0 }
    NumberAnimation {
        id: slideIn
        target: slide
        property: "x"
        duration: 250
        easing.type: Easing.OutCubic
    }
    Component.onCompleted: {
        if (animate && width > 0) {
            slideIn.from = width
            slideIn.to = 0
            slideIn.start()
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

    component Message: Column {
        id: message
        property string text
        signal backClicked()
        width: Math.min(parent ? parent.width - 48 : 400, 560)
        spacing: 20
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: message.text
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 14
        }
        BackButton {
            anchors.horizontalCenter: parent.horizontalCenter
            onClicked: message.backClicked()
        }
    }

    appBar: Item {
        implicitHeight: 56
        BackButton {
            objectName: "compareLapsBack"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            onClicked: page.backRequested()
        }
        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: qsTrId("compareLapsTitle")
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 20
            font.weight: Font.DemiBold
        }
    }

    Component {
        id: lapCard
        ComparisonLapCard { presenter: page.presenter }
    }
    Component {
        id: insightsCard
        ComparisonRaceInsightsCard { presenter: page.presenter }
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: page.appBarHeight

        LoadingCircle {
            objectName: "compareLapsBusy"
            anchors.centerIn: parent
            visible: page.busy
            diameter: 50
            running: visible && page.animate
        }
        Message {
            objectName: "compareLapsRefused"
            anchors.centerIn: parent
            visible: page.refused
            text: qsTrId("compareLapsDifferentGames")
            onBackClicked: page.backRequested()
        }
        Message {
            objectName: "compareLapsFailed"
            anchors.centerIn: parent
            visible: page.failed
            text: qsTrId("errorWidgetMessage")
            onBackClicked: page.backRequested()
        }

        Item {
            id: shownBody
            objectName: "compareLapsBody"
            anchors.fill: parent
            visible: page.shown
            readonly property bool phone: page.presenter ? page.presenter.phoneLayout(width) : false

            Flickable {
                id: charts
                objectName: "compareLapsCharts"
                visible: !shownBody.phone
                x: 0
                width: parent.width - cardsColumn.width
                height: parent.height
                contentWidth: width
                contentHeight: chartsColumn.implicitHeight + 32
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                ComparisonTelemetryCharts {
                    id: chartsColumn
                    x: 16
                    y: 16
                    width: charts.width - 32
                    presenter: charts.visible && page.shown ? page.presenter : null
                    animate: page.animate
                }
            }
            Flickable {
                id: cardsColumn
                objectName: "compareLapsCards"
                visible: !shownBody.phone
                x: parent.width - width
                width: Math.max(0.2 * page.width, 280)
                height: parent.height
                contentWidth: width
                // Scrollable even when the cards are short.
                contentHeight: Math.max(cards.implicitHeight + 32, height + 1)
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                Column {
                    id: cards
                    x: 16
                    y: 16
                    width: cardsColumn.width - 32
                    spacing: 16
                    Loader {
                        width: parent.width
                        active: cardsColumn.visible && page.shown
                        sourceComponent: lapCard
                    }
                    ComparisonTrackMapCard {
                        width: parent.width
                        map: cardsColumn.visible && page.presenter ? page.presenter.trackMap : null
                    }
                    Loader {
                        width: parent.width
                        active: cardsColumn.visible && page.shown
                        sourceComponent: insightsCard
                    }
                }
            }
            ComparisonPhoneLayout {
                objectName: "compareLapsPhone"
                anchors.fill: parent
                visible: shownBody.phone
                presenter: visible && page.shown ? page.presenter : null
                lapCard: lapCard
                insightsCard: insightsCard
                animate: page.animate
            }
        }
    }
}
