import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The program's texts where space is tight, in the language the screenshot
// tool loaded: the navigation rail's labels, settings rows with their
// subtitles, the session-type chips, overlay panels, a confirmation card with
// its buttons and a sentence joined from three texts. A faint frame marks the
// room each text has, so that a text that does not fit shows.
GradientScaffold {
    id: page
    width: 1024
    height: 660

    component Room: Rectangle {
        color: "transparent"
        border.color: "#33FFFFFF"
        border.width: 1
    }

    // The rail: 88 wide, a label of at most two lines under each icon.
    Column {
        x: 16; y: 16
        spacing: 6
        Repeater {
            model: ["homeMenuDesktopHome", "homeMenuDesktopSessions", "homeMenuDesktopRecording",
                    "homeMenuDesktopDyno", "homeMenuDesktopStrategies", "homeMenuDesktopStats",
                    "homeMenuDesktopLeaderboards", "homeMenuDesktopSettings"]
            Room {
                width: 88; height: 62
                Rectangle { x: 32; y: 6; width: 24; height: 24; radius: 6; color: "#33FF4500" }
                Text {
                    x: 4; y: 34; width: 80
                    text: qsTrId(modelData)
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 11
                    font.weight: 600
                }
            }
        }
    }

    // Settings rows, 400 wide: a title on one line, a subtitle on two.
    Column {
        x: 128; y: 16
        spacing: 8
        Repeater {
            model: [["settingsMenuConnection", "settingsMenuConnectionSub"],
                    ["settingsMenuInputBinding", "settingsMenuInputBindingSub"],
                    ["settingsMenuOverlayCustomModeTitle", "settingsMenuOverlayCustomModeSubtitle"],
                    ["preferencesSettingsAutoStop", "preferencesSettingsAutoStopSub"],
                    ["settingsMenuReportBug", "settingsMenuReportBugSub"]]
            Room {
                width: 400; height: 64
                Column {
                    x: 12; y: 8; width: 376
                    spacing: 2
                    Text {
                        width: parent.width
                        text: qsTrId(modelData[0])
                        color: "white"
                        font.family: Theme.faceReadexPro
                        font.pixelSize: 16
                        font.weight: 700
                    }
                    Text {
                        width: parent.width
                        text: qsTrId(modelData[1])
                        color: "#B0FFFFFF"
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 12
                    }
                }
            }
        }
    }

    // The session-type chips and the sessions list's filter chips.
    Flow {
        x: 128; y: 384; width: 400
        spacing: 8
        Repeater {
            model: [SessionType.Race, SessionType.Sprint, SessionType.Practice, SessionType.Qualy,
                    SessionType.TimeTrial, SessionType.AiRace]
            SessionTypeChip { sessionType: modelData }
        }
        Repeater {
            model: ["pickDateFilternull", "sessionFiltersTracksTitle", "sessionFiltersGamesTitle",
                    "sessionFiltersClassTitle", "sessionFiltersTagsTitle"]
            Rectangle {
                width: chipText.implicitWidth + 24
                height: 30
                radius: 15
                color: Theme.chipColor(index === 0, false)
                border.color: "#33FFFFFF"
                Text {
                    id: chipText
                    anchors.centerIn: parent
                    text: qsTrId(modelData)
                    color: "white"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 13
                    font.weight: 500
                }
            }
        }
    }

    // A sentence the strategy page joins from three texts.
    Room {
        x: 128; y: 516; width: 400; height: 70
        Text {
            x: 12; y: 8; width: 376
            text: qsTrId("strategyHint1") + qsTrId("strategyHint2") + qsTrId("strategyHint3")
            textFormat: Text.PlainText
            color: "#B0FFFFFF"
            wrapMode: Text.Wrap
            font.family: Theme.faceNotoSans
            font.pixelSize: 13
        }
    }

    // Overlay panels, 112 × 64: a small label over a value.
    Grid {
        x: 552; y: 16
        columns: 4
        spacing: 6
        Repeater {
            model: [["mainOverlayTireLife", "12"], ["mainOverlayPitstopTime", "24.1"],
                    ["mainOverlayCurrentTire", "S"], ["mainOverlayTotalLaps", "42"],
                    ["mainOverlayAvgLap", "1:32.4"], ["mainOverlayNextTire", "M"],
                    ["mainOverlayPitInThisLap2", ""], ["overlayPositionsGained", "+3"],
                    ["overlayPredictedPitstop", "18"], ["overlayFuelPerLap", "2.41"],
                    ["mainOverlayCurrentStrategy", ""], ["overlayBestLapOverall", "1:31.9"]]
            Room {
                width: 112; height: 64
                color: "#CC101010"
                Text {
                    x: 6; y: 4; width: 100
                    text: qsTrId(modelData[0])
                    color: "#B0FFFFFF"
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 10
                    font.weight: 600
                }
                Text {
                    x: 6; y: 36
                    text: modelData[1]
                    color: "white"
                    font.family: Theme.faceReadexPro
                    font.pixelSize: 20
                    font.weight: 700
                }
            }
        }
    }

    // A confirmation card, 466 wide, with its two buttons.
    GradientCard {
        x: 552; y: 236; width: 466; height: 180
        radius: 22
        padding: 20
        Column {
            width: 426
            spacing: 10
            Text {
                width: parent.width
                text: qsTrId("backupMenuRestoreWarningTitle")
                color: "white"
                wrapMode: Text.Wrap
                font.family: Theme.faceReadexPro
                font.pixelSize: 20
                font.weight: 700
            }
            Text {
                width: parent.width
                text: qsTrId("backupMenuRestoreWarningSubtitle")
                color: "#B0FFFFFF"
                wrapMode: Text.Wrap
                font.family: Theme.faceNotoSans
                font.pixelSize: 14
            }
            Row {
                anchors.right: parent.right
                spacing: 10
                Repeater {
                    model: ["backupMenuRestoreWarningCancel", "backupMenuRestoreWarningConfirm"]
                    Rectangle {
                        width: buttonText.implicitWidth + 32
                        height: 36
                        radius: 18
                        color: index === 1 ? Theme.colorScheme.primary : "#33FFFFFF"
                        Text {
                            id: buttonText
                            anchors.centerIn: parent
                            text: qsTrId(modelData)
                            color: "white"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 14
                            font.weight: 700
                        }
                    }
                }
            }
        }
    }

    // Dashboard tiles, 148 × 56: a metric's name over its value.
    Grid {
        x: 552; y: 432
        columns: 3
        spacing: 6
        Repeater {
            model: ["metricTheoreticalBest", "metricFuelLapsRemaining", "metricTireTempFL",
                    "metricSuspensionTravelRR", "metricAccelerationY", "metricPositionsGained"]
            Room {
                width: 148; height: 56
                Text {
                    x: 8; y: 6; width: 132
                    text: qsTrId(modelData)
                    color: "#B0FFFFFF"
                    elide: Text.ElideRight
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 12
                    font.weight: 600
                }
                Text {
                    x: 8; y: 24
                    text: "88.8"
                    color: "white"
                    font.family: Theme.faceReadexPro
                    font.pixelSize: 22
                    font.weight: 700
                }
            }
        }
    }
}
