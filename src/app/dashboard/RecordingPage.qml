import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.LiveViews

// The recording page, for the home shell to host: the title bar, then
// either the waiting view (no telemetry and nothing recording) or the track
// and car, the table of the laps saved so far in the running recording (or,
// while none runs, what holds its automatic start back), the lap-progress
// card while the race runs, and the record button. Everything
// it shows comes from `presenter` (RecordingPagePresenter); a tapped row asks
// the presenter to open that lap's insights.
GradientScaffold {
    id: page

    property var presenter
    property bool animate: true
    // Whether the live dashboard can be opened from here (its link shows).
    property bool dashboardAvailable: false

    signal dashboardRequested()

    // The size factor follows the window, not the page beside the rail: the
    // table keeps its size whatever the rail takes (a case without a window
    // uses its own size).
    readonly property real windowWidth: Window.window ? Window.width : width
    readonly property real windowHeight: Window.window ? Window.height : height
    readonly property var pageLayout: presenter.pageLayout(windowWidth, windowHeight)
    readonly property real scaleFactor: pageLayout.scaleFactor
    readonly property bool sectorColumns: pageLayout.sectorColumns
    readonly property int columns: sectorColumns ? 7 : 4
    readonly property real cellWidth: Math.min(60 * scaleFactor, (width - 32) / columns)
    // The track and the car line up with the table's left edge, with room
    // for a long name beside a narrow table.
    readonly property real tableWidth: cellWidth * columns
    readonly property real headerWidth: Math.min(width - 32, Math.max(tableWidth, 600))

    appBar: Item {
        implicitHeight: 56
        Text {
            anchors.centerIn: parent
            text: qsTrId("recordTelemetryTitle")
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 20
            font.weight: Font.DemiBold
        }
        // Laps on their way to the database.
        Rectangle {
            objectName: "savingChip"
            visible: page.presenter.saving
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: savingLabel.implicitWidth + 24
            height: 28
            radius: 14
            color: "#2E2A2A"
            Text {
                id: savingLabel
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: qsTrId("recordTelemetrySaving")
                color: "#C4C4C4"
                font.family: Theme.faceNotoSans
                font.pixelSize: 12
            }
        }
        // The live dashboard, for the values while driving.
        Rectangle {
            objectName: "recordingDashboardLink"
            visible: page.dashboardAvailable
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: linkLabel.implicitWidth + 28
            height: 34
            radius: 17
            color: linkArea.containsMouse ? "#3A3535" : "#2E2A2A"
            Text {
                id: linkLabel
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: qsTrId("homeMenuDashboardTitle")
                color: "white"
                font.family: Theme.faceNotoSans
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
            MouseArea {
                id: linkArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: page.dashboardRequested()
            }
        }
    }

    WaitingForData {
        anchors.centerIn: parent
        width: parent.width
        visible: !page.presenter.displayData
        running: visible && page.animate
        port: page.presenter.waitingPort
        game: page.presenter.waitingGame
        lightTheme: false
        telemetryReceiving: page.presenter.telemetryReceiving
        noticeKey: page.presenter.waitingNotice
    }

    // One cell of the table: at most 60 x scaleFactor wide, its text centred.
    component Cell: Item {
        property alias text: label.text
        property alias color: label.color
        property real fontSize: 8 * page.scaleFactor
        property bool bold: false
        width: page.cellWidth
        height: parent ? parent.height : 0
        Text {
            id: label
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: "white"
            font.family: Theme.faceNotoSans
            font.pixelSize: parent.fontSize
            font.weight: parent.bold ? Font.DemiBold : Font.Normal
        }
    }

    Column {
        id: body
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        visible: page.presenter.displayData
        spacing: 8

        TrackName {
            id: track
            anchors.horizontalCenter: parent.horizontalCenter
            width: page.headerWidth
            visible: page.presenter.showTrack
            trackOrdinal: page.presenter.trackOrdinal
            gameId: page.presenter.sessionGame
        }

        // The car: F1 25's name with its formula and number, else the car label.
        Item {
            id: car
            anchors.horizontalCenter: parent.horizontalCenter
            width: page.headerWidth
            height: page.presenter.f1 ? f1Car.implicitHeight : carLabel.implicitHeight
            Column {
                id: f1Car
                visible: page.presenter.f1
                Text {
                    text: page.presenter.carTitle
                    textFormat: Text.PlainText
                    color: "white"
                    font.family: Theme.faceReadexPro
                    font.pixelSize: 18
                    font.weight: Font.Bold
                }
                Text {
                    visible: page.presenter.carSubtitle !== ""
                    text: page.presenter.carSubtitle
                    textFormat: Text.PlainText
                    color: "#B3FFFFFF"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 13
                }
            }
            CarName {
                id: carLabel
                width: parent.width
                visible: !page.presenter.f1
                carOrdinal: page.presenter.carOrdinal
                carClass: page.presenter.carClass
                carPerformanceIndex: page.presenter.carPerformanceIndex
                gameId: page.presenter.sessionGame
            }
        }

        Row {
            id: header
            anchors.horizontalCenter: parent.horizontalCenter
            height: 18 * page.scaleFactor
            Repeater {
                model: page.sectorColumns ? ["#", qsTrId("recordTelemetryTime"), qsTrId("recordTelemetryFuel"),
                                             qsTrId("recordTelemetryTires"), "S1", "S2", "S3"]
                                          : ["#", qsTrId("recordTelemetryTime"), qsTrId("recordTelemetryFuel"),
                                             qsTrId("recordTelemetryTires")]
                Cell {
                    required property string modelData
                    text: modelData
                    color: "#B3FFFFFF"
                    fontSize: 10 * page.scaleFactor
                    bold: true
                }
            }
        }

        Item {
            id: tableArea
            width: parent.width
            height: Math.max(0, body.height - y - progressSlot.height - recordBar.height - 2 * body.spacing - 8)

            ListView {
                id: table
                anchors.fill: parent
                clip: true
                visible: count > 0
                model: page.presenter.laps
                boundsBehavior: Flickable.StopAtBounds
                delegate: Item {
                    id: row
                    required property var modelData
                    required property int index
                    // A tap opens the lap's insights.
                    objectName: row.index === 0 ? "recordedLapRow" : "recordedLapRow_" + row.index
                    width: table.width
                    height: 15 * page.scaleFactor + 1

                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: cells.width
                        height: parent.height - 1
                        radius: 4
                        color: row.modelData.highlighted ? "#AB47BC" : "transparent"
                    }
                    Row {
                        id: cells
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: parent.height - 1
                        Cell { text: row.modelData.position; fontSize: 10 * page.scaleFactor; bold: true }
                        Cell { text: row.modelData.time }
                        Cell { text: row.modelData.fuel }
                        Cell { text: row.modelData.tires }
                        Repeater {
                            model: page.sectorColumns ? 3 : 0
                            Cell {
                                id: sectorCell
                                required property int index
                                readonly property bool best: row.modelData.sectorBest[index]
                                text: row.modelData.sectors[index]
                                color: row.modelData.sectorColors[index]
                                // A session-best sector sits on a dark chip, so that its
                                // colour shows on the fastest lap's row too.
                                Rectangle {
                                    z: -1
                                    anchors.centerIn: parent
                                    visible: sectorCell.best
                                    width: parent.width - 8
                                    height: parent.height - 4
                                    radius: height / 2
                                    color: "#1D1D1D"
                                }
                            }
                        }
                    }
                    ThinDivider {
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: cells.width
                    }
                    TapHandler { onTapped: page.presenter.openLap(row.index) }
                }
            }

            // No lap saved yet.
            Column {
                anchors.centerIn: parent
                visible: table.count === 0
                spacing: 6
                Canvas {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 48
                    height: 40
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        ctx.strokeStyle = "#80FFFFFF"
                        ctx.lineWidth = 3
                        ctx.lineJoin = "round"
                        ctx.beginPath()
                        ctx.moveTo(4, 22)
                        ctx.lineTo(10, 4)
                        ctx.lineTo(38, 4)
                        ctx.lineTo(44, 22)
                        ctx.lineTo(44, 36)
                        ctx.lineTo(4, 36)
                        ctx.closePath()
                        ctx.stroke()
                        ctx.beginPath()
                        ctx.moveTo(4, 22)
                        ctx.lineTo(16, 22)
                        ctx.lineTo(19, 27)
                        ctx.lineTo(29, 27)
                        ctx.lineTo(32, 22)
                        ctx.lineTo(44, 22)
                        ctx.stroke()
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("recordTelemetryNoLaps")
                    color: "white"
                    font.family: Theme.faceReadexPro
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, tableArea.width)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTrId("recordTelemetryNoLapsSubtitle")
                    color: "#B3FFFFFF"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 13
                }
                // What holds the automatic start back, in the accent colour.
                Item { width: 1; height: 4; visible: autoStartNotice.visible }
                Text {
                    id: autoStartNotice
                    objectName: "autoStartNotice"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: page.presenter.autoStartNotice !== ""
                    width: Math.min(implicitWidth, tableArea.width - 32)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: visible ? qsTrId(page.presenter.autoStartNotice) : ""
                    color: "#FF4500"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
            }
        }

        // The lap-progress card while the race runs (an empty box when the
        // lap's length is not known).
        Item {
            id: progressSlot
            width: parent.width
            height: page.presenter.raceOn ? 96 : 0
            visible: page.presenter.raceOn

            Rectangle {
                anchors.fill: parent
                visible: page.presenter.progressShown
                radius: 12
                color: "#33FFFFFF"
                border.color: "#1AFFFFFF"

                Item {
                    id: titleRow
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 12
                    height: 22
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("recordTelemetryLapDistance")
                        color: "white"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                    }
                    Rectangle {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: chip.implicitWidth + 16
                        height: 22
                        radius: 11
                        color: "#33FFFFFF"
                        Text {
                            id: chip
                            anchors.centerIn: parent
                            text: page.presenter.sectorChip
                            color: "white"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                        }
                    }
                }

                Item {
                    id: bar
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: titleRow.bottom
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    anchors.topMargin: 8
                    height: 20

                    readonly property var shares: page.presenter.segmentShares
                    readonly property real total: shares[0] + shares[1] + shares[2]

                    Rectangle {
                        id: barShape
                        anchors.fill: parent
                        radius: 6
                        clip: true
                        color: "transparent"
                        Row {
                            anchors.fill: parent
                            Repeater {
                                model: 3
                                Rectangle {
                                    required property int index
                                    readonly property color tone: page.presenter.segmentColors[index]
                                    width: bar.width * bar.shares[index] / bar.total
                                    height: bar.height
                                    gradient: Gradient {
                                        orientation: Gradient.Horizontal
                                        GradientStop { position: 0; color: tone }
                                        GradientStop { position: 1; color: Qt.rgba(tone.r, tone.g, tone.b, 0.6) }
                                    }
                                    Text {
                                        anchors.centerIn: parent
                                        text: "S" + (index + 1)
                                        color: "white"
                                        font.family: Theme.faceNotoSans
                                        font.pixelSize: 11
                                        font.weight: Font.DemiBold
                                    }
                                }
                            }
                        }
                        Rectangle {
                            width: bar.width * Math.max(0, Math.min(1, page.presenter.progress))
                            height: bar.height
                            color: "#1FFFFFFF"
                        }
                    }
                    Repeater {
                        model: 2
                        Rectangle {
                            required property int index
                            x: bar.width * page.presenter.sectorMarks[index] - 3
                            width: 6
                            height: bar.height
                            color: "#B3FFFFFF"
                        }
                    }
                    Rectangle {
                        x: page.presenter.positionDotLeft(bar.width)
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        radius: 7
                        color: "#FF4500"
                        border.color: "#66000000"
                        border.width: 1
                    }
                }

                Item {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: bar.bottom
                    anchors.margins: 12
                    anchors.topMargin: 6
                    height: 16
                    Text {
                        text: page.presenter.positionText
                        color: "white"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 12
                    }
                    Text {
                        anchors.right: parent.right
                        text: page.presenter.lengthText
                        color: "#B3FFFFFF"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 12
                    }
                }
            }
        }

        // The record button: the whole bar is the tap target; a white ring
        // around a red circle, a rounded square while recording.
        Rectangle {
            id: recordBar
            objectName: page.presenter.recording ? "stopRecordingButton" : "startRecordingButton"
            width: parent.width
            height: 100
            radius: 16
            color: "#2E2A2A"
            opacity: page.presenter.recordBusy ? 0.6 : 1

            Rectangle {
                anchors.centerIn: parent
                width: 74
                height: 74
                radius: 37
                color: "transparent"
                border.color: "white"
                border.width: 2
            }
            Rectangle {
                anchors.centerIn: parent
                width: page.presenter.recording ? 40 : 60
                height: width
                radius: page.presenter.recording ? 5 : width / 2
                color: "#F9172B"
                Behavior on width {
                    enabled: page.animate
                    NumberAnimation { duration: 1000; easing.type: Easing.InOutElastic }
                }
                Behavior on radius {
                    enabled: page.animate
                    NumberAnimation { duration: 1000; easing.type: Easing.InOutElastic }
                }
            }
            TapHandler {
                enabled: !page.presenter.recordBusy
                onTapped: page.presenter.tapRecord()
            }
        }
    }
}
