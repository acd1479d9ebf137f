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

        Flickable {
            objectName: "lapInsightsFigures"
            anchors.fill: parent
            visible: page.shown
            contentHeight: content.height + 40
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: content
                x: 20
                y: 20
                width: parent.width - 40
                spacing: 16

                Flow {
                    id: figures
                    width: parent.width
                    spacing: 16
                    Repeater {
                        model: page.shown ? page.presenter.figures : []
                        GradientCard {
                            id: tile
                            required property var modelData
                            width: Math.max(180, (figures.width - 2 * figures.spacing) / 3)
                            padding: 16
                            Column {
                                width: parent.width
                                spacing: 6
                                Text {
                                    width: parent.width
                                    textFormat: Text.PlainText
                                    text: qsTrId(tile.modelData.labelKey)
                                    color: "#C4C4C4"
                                    font.family: Theme.faceNotoSans
                                    font.pixelSize: 12
                                    elide: Text.ElideRight
                                }
                                Item {
                                    width: parent.width
                                    height: value.height
                                    Text {
                                        id: value
                                        textFormat: Text.PlainText
                                        text: tile.modelData.value
                                        color: "white"
                                        font.family: Theme.faceReadexPro
                                        font.pixelSize: 22
                                        font.weight: Font.Bold
                                    }
                                    Text {
                                        x: value.width + 6
                                        y: value.baselineOffset - baselineOffset
                                        textFormat: Text.PlainText
                                        text: tile.modelData.unit
                                        color: Theme.accent
                                        font.family: Theme.faceNotoSans
                                        font.pixelSize: 12
                                    }
                                }
                            }
                        }
                    }
                }

                // The track: the map marks the sample touched in a chart.
                GradientCard {
                    objectName: "lapInsightsTrackCard"
                    width: parent.width
                    visible: page.shown
                    padding: 16
                    Column {
                        width: parent.width
                        spacing: 10
                        Text {
                            textFormat: Text.PlainText
                            text: qsTrId("lapInsightsTrack")
                            color: "white"
                            font.family: Theme.faceReadexPro
                            font.pixelSize: 16
                            font.weight: Font.Bold
                        }
                        LapInsightsTrackMapView {
                            width: parent.width
                            height: 200
                            map: page.shown && page.presenter.trackMap ? page.presenter.trackMap : null
                        }
                    }
                }

                LapInsightsChartList {
                    width: parent.width
                    charts: page.shown && page.presenter.charts ? page.presenter.charts : null
                    animate: page.animate
                }
            }
        }
    }
}
