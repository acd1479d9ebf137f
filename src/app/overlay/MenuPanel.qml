import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Overlay

// The menu panel at its design size (360 x 240): a header with the page's
// title and the three page icons over the current page (tyres, strategy,
// timing). Every page is laid out from the presenter (overlay.panels.menu),
// which rebuilds when the panel's refresh id is announced.
Item {
    id: menu

    property QtObject panel: null
    property QtObject overlay: null
    // OverlayMenuPresenter; the frame's unless given.
    property QtObject presenter: overlay && overlay.panels ? overlay.panels.menu : null

    readonly property color labelGrey: "#C4C4C4"
    readonly property int page: presenter ? presenter.page : 0

    width: 360
    height: 240

    onPresenterChanged: if (presenter) presenter.rebuild()
    Connections {
        target: menu.panel
        function onRefreshed() {
            if (menu.presenter)
                menu.presenter.rebuild();
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 4
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "#E6000000" }
            GradientStop { position: 1.0; color: "#E6262626" }
        }
    }

    // Header.
    Rectangle {
        id: header

        width: parent.width
        height: 30
        radius: 4
        color: "#FF191919"

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.right: icons.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: menu.presenter ? menu.presenter.title : ""
            color: "white"
            font.family: Theme.faceNotoSans
            font.pixelSize: 14
            font.bold: true
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
        }

        Row {
            id: icons

            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Repeater {
                model: ["wheel", "strategy", "timer"]

                delegate: SvgBox {
                    crop: false
                    required property string modelData
                    required property int index

                    width: 14
                    height: 14
                    source: "qrc:/halvex/qml/Halvex/Widgets/icons/" + modelData + ".svg"
                    // The current page's icon white, the others grey.
                    opacity: menu.page === index ? 1.0 : 0.62
                }
            }
        }
    }

    Item {
        id: body

        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Loader {
            anchors.fill: parent
            active: menu.presenter !== null && menu.page === 0
            sourceComponent: tiresPage
        }
        Loader {
            anchors.fill: parent
            active: menu.presenter !== null && menu.page === 1
            sourceComponent: strategyPage
        }
        Loader {
            anchors.fill: parent
            active: menu.presenter !== null && menu.page === 2
            sourceComponent: timingPage
        }
    }

    // One row: a label at the left (three fifths) and a value at the right.
    component MenuRow: Item {
        id: row

        property string label
        property string value
        property color valueColor: "white"
        property int valueWeight: Font.Bold
        property bool divider: true
        default property alias valueItem: valueBox.data

        width: parent ? parent.width : 0

        Text {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 3 / 5
            text: row.label
            color: menu.labelGrey
            font.family: Theme.faceNotoSans
            font.pixelSize: 14
            font.weight: 600
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
        }
        Item {
            id: valueBox

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 2 / 5
            height: parent.height

            Text {
                anchors.fill: parent
                visible: row.value !== ""
                text: row.value
                color: row.valueColor
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.family: Theme.faceNotoSans
                font.pixelSize: 16
                font.weight: row.valueWeight
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
        }
        Rectangle {
            visible: row.divider
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: "#24FFFFFF"
        }
    }

    // One stint of the plan: its compound, an arrow and where it ends.
    component StrategyChipView: Row {
        required property var modelData

        spacing: 2

        GameTireBadge {
            anchors.verticalCenter: parent.verticalCenter
            tire: parent.modelData.tire
            isF1: menu.presenter.isF1
            size: 10
        }
        SvgBox {
            crop: false
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            source: "qrc:/halvex/qml/Halvex/Overlay/icons/arrow_right.svg"
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: parent.modelData.end
            color: "white"
            font.family: Theme.faceNotoSans
            font.pixelSize: 8
            lineHeight: 0.9
            textFormat: Text.PlainText
        }
    }

    Component {
        id: timingPage

        Column {
            leftPadding: 10
            rightPadding: 10

            readonly property real rowWidth: width - 20
            readonly property real rowHeight: height / 5

            MenuRow {
                width: parent.rowWidth; height: parent.rowHeight
                label: qsTrId("overlayBestLapOverall"); value: menu.presenter.bestLap
            }
            MenuRow {
                width: parent.rowWidth; height: parent.rowHeight
                label: qsTrId("overlayFastestStint"); value: menu.presenter.fastestStintLap
            }
            MenuRow {
                width: parent.rowWidth; height: parent.rowHeight
                label: qsTrId("mainOverlayOptimal"); value: menu.presenter.optimalLap
            }
            MenuRow {
                width: parent.rowWidth; height: parent.rowHeight
                label: qsTrId("mainOverlayAvgLap"); value: menu.presenter.averageLap
            }
            MenuRow {
                width: parent.rowWidth; height: parent.rowHeight
                divider: false
                label: qsTrId("overlayPositionsGained")

                Row {
                    objectName: "positionsGained"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    readonly property int gained: menu.presenter.positionsGained

                    SvgBox {
                        crop: false
                        anchors.verticalCenter: parent.verticalCenter
                        visible: parent.gained !== 0
                        width: 20
                        height: 20
                        source: parent.gained > 0 ? "qrc:/halvex/qml/Halvex/Overlay/icons/triangle_up.svg"
                                                  : "qrc:/halvex/qml/Halvex/Overlay/icons/triangle_down.svg"
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Math.abs(parent.gained)
                        color: parent.gained > 0 ? "#00FF15" : parent.gained < 0 ? "#F9172B" : "white"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 16
                        font.weight: parent.gained === 0 ? 600 : Font.Bold
                    }
                }
            }
        }
    }

    Component {
        id: strategyPage

        Column {
            leftPadding: 10
            rightPadding: 10

            readonly property real rowWidth: width - 20
            readonly property real rowHeight: (height - 60) / 5

            // The plan: hints, or one chip per visible stint.
            Item {
                width: parent.rowWidth
                height: 60

                Text {
                    id: planLabel

                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width * 0.3
                    text: qsTrId("mainOverlayCurrentStrategy")
                    color: menu.labelGrey
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 14
                    font.weight: 600
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Text {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - planLabel.width - 8
                    visible: !menu.presenter.planChips
                    text: menu.presenter.planHint
                    color: "white"
                    horizontalAlignment: Text.AlignRight
                    font.family: Theme.faceNotoSans
                    font.pixelSize: menu.presenter.planHintSize
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                // The chips in the plan's order, right-aligned while they fit
                // on one line; a longer plan wraps onto a second line below.
                Flow {
                    objectName: "strategyChips"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(parent.width - planLabel.width - 8, oneLine.implicitWidth)
                    spacing: 8
                    visible: menu.presenter.planChips

                    Repeater {
                        model: menu.presenter.chips

                        delegate: StrategyChipView {}
                    }
                }
                Row {
                    id: oneLine

                    // Measures the plan on one line; a hidden Row would not
                    // lay out its children.
                    opacity: 0
                    spacing: 8

                    Repeater {
                        model: menu.presenter.chips

                        delegate: StrategyChipView {}
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: "#24FFFFFF"
                }
            }
            MenuRow {
                width: parent.rowWidth; height: parent.rowHeight
                label: qsTrId("mainOverlayPitIn"); value: menu.presenter.pitIn
            }
            MenuRow {
                width: parent.rowWidth; height: parent.rowHeight
                label: qsTrId("mainOverlayNextTire")
                value: menu.presenter.nextTireKind === "text" ? menu.presenter.nextTireText : ""
                valueWeight: 600

                GameTireBadge {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: menu.presenter.nextTireKind === "badge"
                    tire: menu.presenter.nextTire
                    isF1: menu.presenter.isF1
                    size: 12
                }
            }
            MenuRow {
                width: parent.rowWidth; height: parent.rowHeight
                label: qsTrId("overlayPredictedPitstop"); value: menu.presenter.predictedPitstop
                valueWeight: Font.ExtraBold
            }
            MenuRow {
                width: parent.rowWidth; height: parent.rowHeight
                label: qsTrId("overlayFuelPerLap"); value: menu.presenter.fuelPerLap
            }
            MenuRow {
                width: parent.rowWidth; height: parent.rowHeight
                divider: false
                label: qsTrId("mainOverlayRefuel"); value: menu.presenter.refuel
                valueColor: menu.presenter.refuelWarning ? "#FF4500" : "white"
                valueWeight: menu.presenter.refuelWarning ? Font.ExtraBold : Font.Bold
            }
        }
    }

    Component {
        id: tiresPage

        Item {
            // Two rows of equal height in a box 190 high, 8 in from every side.
            Grid {
                x: 8
                y: 8
                width: parent.width - 16
                height: 190
                columns: 2
                rows: 2
                columnSpacing: width - 2 * 165
                rowSpacing: 0

                Repeater {
                    model: menu.presenter.tires

                    delegate: Item {
                        id: block

                        required property var modelData

                        width: 165
                        height: 95

                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            x: 2
                            spacing: 8
                            layoutDirection: block.modelData.left ? Qt.LeftToRight : Qt.RightToLeft
                            width: parent.width - 4

                            Item {
                                width: 65
                                height: 65

                                TireWearCirclePainter {
                                    anchors.fill: parent
                                    fraction: block.modelData.fraction
                                    color: block.modelData.ringColor
                                }
                                Text {
                                    anchors.centerIn: parent
                                    text: block.modelData.wear
                                    color: "white"
                                    font.family: Theme.faceNotoSans
                                    font.pixelSize: 16
                                    font.weight: 900
                                    textFormat: Text.PlainText
                                }
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 90

                                Repeater {
                                    model: [
                                        {text: block.modelData.temperature, color: block.modelData.temperatureColor},
                                        {text: block.modelData.averageWear, color: "white"},
                                        {text: block.modelData.tireLife, color: menu.labelGrey}
                                    ]

                                    delegate: Item {
                                        required property var modelData
                                        required property int index

                                        width: 90
                                        height: 22

                                        Text {
                                            anchors.fill: parent
                                            text: parent.modelData.text
                                            color: parent.modelData.color
                                            horizontalAlignment: block.modelData.left ? Text.AlignLeft : Text.AlignRight
                                            verticalAlignment: Text.AlignVCenter
                                            font.family: Theme.faceNotoSans
                                            font.pixelSize: 14
                                            font.weight: 600
                                            fontSizeMode: Text.HorizontalFit
                                            minimumPixelSize: 8
                                            maximumLineCount: 1
                                            textFormat: Text.PlainText
                                        }
                                        Rectangle {
                                            visible: parent.index < 2
                                            anchors.bottom: parent.bottom
                                            width: parent.width
                                            height: 1
                                            color: "#24FFFFFF"
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
