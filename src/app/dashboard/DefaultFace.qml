import QtQuick
import Halvex.Theme
import Halvex.LiveViews

// The built-in face: the shift-light row, then three columns in the ratio
// 5 : 3 : 4 (tyres, pit and fuel; delta, sectors, gear, pedals, speed; lap,
// position, pit loss and the four lap times). Every value comes from the
// presenter, which refreshes them together once per refresh tick; sizes
// scale with the presenter's faceLayout for the space given.
Rectangle {
    id: face

    property var presenter
    property bool fullScreen: false

    readonly property var layout: presenter ? presenter.faceLayout(width, height)
                                            : ({ wide: false, scale: 1, padding: 10, inset: 5 })
    readonly property real s: layout.scale
    readonly property real pad: layout.padding
    readonly property real inset: layout.inset

    color: "#1D1D1D"

    Column {
        id: rows
        anchors.fill: parent
        anchors.leftMargin: face.pad
        anchors.rightMargin: face.pad
        anchors.bottomMargin: face.pad
        anchors.topMargin: face.fullScreen ? 2 * face.pad : 0
        spacing: 0

        RpmIndicator {
            id: lights
            visible: face.presenter.rpmLights
            width: parent.width
            height: visible ? implicitHeight : 0
            rpm: face.presenter.rpm
            shiftRpm: face.presenter.shiftRpm
            maxRpm: face.presenter.maxRpm
            redlineRatio: face.presenter.redlineRatio
            f1Style: face.presenter.f1Lights
        }
        Item { width: 1; height: lights.visible ? 5 * face.s : 0 }

        Row {
            id: columns
            width: parent.width
            height: parent.height - lights.height - (lights.visible ? 5 * face.s : 0)
            readonly property real unit: width / 12

            // Left: tyres, then the pit and fuel cards.
            Item {
                width: columns.unit * 5
                height: parent.height
                Column {
                    anchors.fill: parent
                    anchors.margins: face.inset
                    spacing: 8 * face.s

                    Rectangle {
                        id: tyreCard
                        width: parent.width
                        height: parent.height - bottomRow.height - parent.spacing
                        radius: 8 * face.s
                        color: "#1D1D1D"
                        border.color: "#E0E0E0"
                        border.width: Math.max(1, face.s)

                        Grid {
                            anchors.fill: parent
                            columns: 2
                            Repeater {
                                model: 4
                                Item {
                                    width: tyreCard.width / 2
                                    height: tyreCard.height / 2
                                    readonly property bool leftWheel: index % 2 === 0
                                    readonly property bool frontWheel: index < 2
                                    Column {
                                        anchors.centerIn: parent
                                        spacing: 4 * face.s
                                        Text {
                                            visible: frontWheel
                                            anchors.horizontalCenter: parent.horizontalCenter
                                            text: face.presenter.tireWearTexts[index]
                                            color: "white"
                                            font.family: Theme.faceReadexPro
                                            font.pixelSize: 14 * face.s
                                        }
                                        Row {
                                            spacing: 8 * face.s
                                            layoutDirection: leftWheel ? Qt.LeftToRight : Qt.RightToLeft
                                            Text {
                                                anchors.verticalCenter: parent.verticalCenter
                                                text: face.presenter.tireTempTexts[index]
                                                color: "white"
                                                font.family: Theme.faceReadexPro
                                                font.pixelSize: 16 * face.s
                                                font.weight: Font.DemiBold
                                            }
                                            TyreWidget {
                                                width: implicitWidth
                                                height: implicitHeight
                                                tyreScale: face.s
                                                tireWear: face.presenter.tireWear[index]
                                                isLeft: leftWheel
                                                isCelsius: face.presenter.celsius
                                                tireTemp: face.presenter.tireTemps[index]
                                                suspensionTravel: face.presenter.suspensionTravel[index]
                                            }
                                        }
                                        Text {
                                            visible: !frontWheel
                                            anchors.horizontalCenter: parent.horizontalCenter
                                            text: face.presenter.tireWearTexts[index]
                                            color: "white"
                                            font.family: Theme.faceReadexPro
                                            font.pixelSize: 14 * face.s
                                        }
                                    }
                                }
                            }
                        }
                        Rectangle { x: parent.width / 2; y: 8 * face.s; width: 1; height: parent.height - 16 * face.s; color: "#40E0E0E0" }
                        Rectangle { y: parent.height / 2; x: 8 * face.s; height: 1; width: parent.width - 16 * face.s; color: "#40E0E0E0" }
                    }

                    Row {
                        id: bottomRow
                        width: parent.width
                        height: 64 * face.s
                        spacing: 8 * face.s
                        readonly property real share: (width - spacing) / 6

                        Rectangle {
                            width: bottomRow.share * 2
                            height: parent.height
                            radius: 8 * face.s
                            color: "#1D1D1D"
                            border.color: "#E0E0E0"
                            border.width: Math.max(1, face.s)
                            Column {
                                anchors.centerIn: parent
                                width: parent.width - 8 * face.s
                                BlinkWidget {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    running: face.presenter.pitKind !== "laps"
                                    Text {
                                        text: face.presenter.pitKind === "laps"
                                              ? qsTrId("dashboardTireLife").replace("@tireLife", face.presenter.pitLaps)
                                              : face.presenter.pitKind === "inThisLap" ? qsTrId("dashboardPitStopInThisLap") : "-"
                                        color: face.presenter.pitKind === "laps" ? "white" : "#F5A40D"
                                        font.family: Theme.faceReadexPro
                                        font.pixelSize: 18 * face.s
                                        font.weight: Font.DemiBold
                                    }
                                }
                                Text {
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    text: qsTrId("dashboardPitStopLabel")
                                    color: "#E0E0E0"
                                    font.family: Theme.faceNotoSans
                                    font.pixelSize: 11 * face.s
                                    elide: Text.ElideRight
                                }
                            }
                        }
                        Rectangle {
                            id: fuelCard
                            width: bottomRow.share * 4
                            height: parent.height
                            radius: 8 * face.s
                            color: "#1D1D1D"
                            readonly property color textColor: face.presenter.fuelAlarm ? "#F9172B" : "white"
                            border.color: face.presenter.fuelAlarm ? "#F9172B" : "#E0E0E0"
                            border.width: Math.max(1, face.s)
                            Row {
                                anchors.fill: parent
                                Column {
                                    width: parent.width / 3
                                    anchors.verticalCenter: parent.verticalCenter
                                    Text {
                                        width: parent.width; horizontalAlignment: Text.AlignHCenter
                                        text: face.presenter.fuelAmount
                                        color: fuelCard.textColor
                                        font.family: Theme.faceReadexPro
                                        font.pixelSize: 18 * face.s
                                        font.weight: Font.DemiBold
                                    }
                                    Text {
                                        width: parent.width; horizontalAlignment: Text.AlignHCenter
                                        text: qsTrId("dashboardFuelTank")
                                        color: "#E0E0E0"
                                        font.family: Theme.faceNotoSans
                                        font.pixelSize: 11 * face.s
                                    }
                                }
                                Item {
                                    width: parent.width / 3
                                    height: parent.height
                                    // A fuel pump: body, nozzle hose and window.
                                    Item {
                                        anchors.centerIn: parent
                                        width: 22 * face.s
                                        height: 26 * face.s
                                        Rectangle { width: 15 * face.s; height: parent.height; radius: 2 * face.s; color: face.presenter.fuelIconColor }
                                        Rectangle { x: 3 * face.s; y: 3 * face.s; width: 9 * face.s; height: 7 * face.s; color: "#1D1D1D" }
                                        Rectangle { x: 15 * face.s; y: 6 * face.s; width: 6 * face.s; height: 3 * face.s; color: face.presenter.fuelIconColor }
                                        Rectangle { x: 19 * face.s; y: 6 * face.s; width: 3 * face.s; height: 14 * face.s; color: face.presenter.fuelIconColor }
                                    }
                                }
                                Column {
                                    width: parent.width / 3
                                    anchors.verticalCenter: parent.verticalCenter
                                    Text {
                                        width: parent.width; horizontalAlignment: Text.AlignHCenter
                                        text: face.presenter.fuelLapsText
                                        color: fuelCard.textColor
                                        font.family: Theme.faceReadexPro
                                        font.pixelSize: 18 * face.s
                                        font.weight: Font.DemiBold
                                    }
                                    Text {
                                        width: parent.width; horizontalAlignment: Text.AlignHCenter
                                        text: qsTrId("dashboardLaps")
                                        color: "#E0E0E0"
                                        font.family: Theme.faceNotoSans
                                        font.pixelSize: 11 * face.s
                                    }
                                }
                            }
                        }
                    }
                }
            }

            // Centre: delta, sector bars, gear, pedals, speed.
            Item {
                width: columns.unit * 3
                height: parent.height
                Column {
                    id: centre
                    anchors.fill: parent
                    anchors.margins: face.inset
                    spacing: 4 * face.s

                    Rectangle {
                        id: deltaCard
                        width: parent.width
                        height: 48 * face.s
                        radius: 8 * face.s
                        color: face.presenter.deltaCard
                        Text {
                            anchors.centerIn: parent
                            text: face.presenter.deltaText
                            color: face.presenter.deltaTextColor
                            font.family: Theme.faceReadexPro
                            font.pixelSize: 28 * face.s
                            font.weight: Font.Bold
                        }
                    }
                    Row {
                        id: sectors
                        width: parent.width
                        height: 14 * face.s
                        spacing: 3 * face.s
                        Repeater {
                            model: 3
                            Rectangle {
                                width: (sectors.width - 2 * sectors.spacing) / 3
                                height: sectors.height
                                radius: 3 * face.s
                                color: face.presenter.sectorColors[index]
                            }
                        }
                    }
                    Rectangle {
                        id: gearBox
                        width: parent.width
                        height: parent.height - deltaCard.height - sectors.height - pedals.height - speedBox.height
                                - 4 * centre.spacing - 2 * face.s
                        radius: 10 * face.s
                        color: face.presenter.gearColor
                        Column {
                            anchors.centerIn: parent
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: face.presenter.gearText
                                color: "white"
                                font.family: Theme.faceReadexPro
                                font.pixelSize: Math.min(gearBox.height * 0.55, 120 * face.s)
                                font.weight: Font.Bold
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: "RPM"
                                color: "#E0E0E0"
                                font.family: Theme.faceNotoSans
                                font.pixelSize: 11 * face.s
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: face.presenter.rpmText
                                color: "white"
                                font.family: Theme.faceReadexPro
                                font.pixelSize: 18 * face.s
                            }
                        }
                        BlinkDashboard {
                            anchors.fill: parent
                            visible: face.presenter.faceFlash
                            flashing: face.presenter.flashing
                            atRedline: face.presenter.atRedline
                        }
                    }
                    AccelBrakeBar {
                        id: pedals
                        width: parent.width
                        barWidth: parent.width
                        throttleFraction: face.presenter.throttleFraction
                        brakeFraction: face.presenter.brakeFraction
                    }
                    Rectangle {
                        id: speedBox
                        width: parent.width
                        height: 60 * face.s
                        radius: 8 * face.s
                        color: "white"
                        Column {
                            anchors.centerIn: parent
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: face.presenter.speedText
                                color: "#333333"
                                font.family: Theme.faceReadexPro
                                font.pixelSize: 28 * face.s
                                font.weight: Font.Bold
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                textFormat: Text.PlainText
                                text: qsTrId("dashboardSpeed") + " \u00b7 " + face.presenter.speedUnit
                                color: "#333333"
                                font.family: Theme.faceNotoSans
                                font.pixelSize: 11 * face.s
                            }
                        }
                    }
                }
            }

            // Right: lap, position, pit loss; then the four lap times.
            Item {
                width: columns.unit * 4
                height: parent.height
                Column {
                    id: rightColumn
                    anchors.fill: parent
                    anchors.margins: face.inset
                    spacing: 8 * face.s

                    Row {
                        id: smallCards
                        width: parent.width
                        height: 60 * face.s
                        spacing: 8 * face.s
                        Repeater {
                            model: [
                                { label: qsTrId("dashboardLap"), value: face.presenter.lapText },
                                { label: qsTrId("dashboardPosition"), value: face.presenter.positionText },
                                { label: qsTrId("dashboardPitStop"), value: face.presenter.pitLossText }
                            ]
                            DashboardCard {
                                width: (smallCards.width - 2 * smallCards.spacing) / 3
                                height: smallCards.height
                                scale_: face.s
                                label: modelData.label
                                value: modelData.value
                                valueSize: 20
                            }
                        }
                    }
                    Repeater {
                        model: [
                            { label: qsTrId("dashboardActualLap"), value: face.presenter.currentLapTime, best: false },
                            { label: qsTrId("dashboardTheoricalBest"), value: face.presenter.theoreticalBest, best: false },
                            { label: qsTrId("dashboardLastLap"), value: face.presenter.lastLapTime, best: false },
                            { label: qsTrId("dashboardBestLap"), value: face.presenter.bestLapTime, best: true }
                        ]
                        DashboardCard {
                            width: rightColumn.width
                            height: (rightColumn.height - smallCards.height - 4 * rightColumn.spacing) / 4
                            scale_: face.s
                            label: modelData.label
                            value: modelData.value
                            valueColor: modelData.best ? "#AB47BC" : "white"
                            valueSize: 34
                        }
                    }
                }
            }
        }
    }
}
