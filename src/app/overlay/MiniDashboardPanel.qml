import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.LiveViews

// The mini dashboard (500 x 100): the shift-light strip at the top, then the
// gear, the speed in the chosen unit, the engine speed, the race position
// with the engine damage (Forza Motorsport only) and the fuel gauge. Every
// value is OverlayTimingPresenter's `miniDashboard`.
Item {
    id: panel

    property QtObject overlay: null

    readonly property var v: overlay ? overlay.timing.miniDashboard : ({})

    GradientBox {
        anchors.fill: parent
        topLeftRadius: 6
        topRightRadius: 6
        bottomLeftRadius: 40
        bottomRightRadius: 40
        stops: [{position: 0.0, color: "#E6101012"}, {position: 0.5, color: "#E6262629"},
                {position: 1.0, color: "#E60C0C0E"}]
    }

    component Face: Text {
        color: "white"
        font.family: Theme.faceNasalization
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
    }
    component Small: Text {
        color: "white"
        font.family: Theme.faceNotoSans
        font.bold: true
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 6
    }

    OverlayRpmIndicator {
        objectName: "rpmIndicator"
        x: 20
        y: 4
        width: parent.width - 40
        rpm: panel.v.rpm || 0
        shiftRpm: panel.v.shiftRpm || 0
        maxRpm: panel.v.maxRpm || 0
        redlineRatio: panel.v.redlineRatio || 0
        f1Style: panel.v.isF1 || false
    }

    Row {
        id: items

        y: 24
        height: parent.height - y - 4
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: (panel.width - 60 - 2.5 - 80 - 120 - 56 - 35 - 40) / 5

        Face {
            objectName: "gear"
            width: 60
            height: items.height
            text: panel.v.gear || ""
            font.pixelSize: 45
            font.weight: Font.ExtraBold
        }
        Rectangle {
            y: 10
            width: 2.5
            height: items.height - 20
            color: "white"
            opacity: 0.8
        }
        Column {
            width: 80
            anchors.verticalCenter: parent.verticalCenter

            Face {
                objectName: "speed"
                width: parent.width
                text: panel.v.speed || ""
                font.pixelSize: 35
            }
            Small {
                width: parent.width
                text: panel.v.unitLabel || ""
                font.pixelSize: 9
            }
        }
        Column {
            width: 120
            anchors.verticalCenter: parent.verticalCenter

            Face {
                objectName: "rpm"
                width: parent.width
                text: panel.v.rpmText || ""
                font.pixelSize: 35
            }
            Small {
                width: parent.width
                text: "RPM"
                font.pixelSize: 9
            }
        }
        Column {
            width: 56
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Rectangle {
                objectName: "position"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(32, positionText.implicitWidth + 10)
                height: 20
                radius: 4
                color: "#FF025BB6"

                Small {
                    id: positionText

                    anchors.centerIn: parent
                    text: "#" + (panel.v.racePosition || 0)
                    font.pixelSize: 14
                }
            }
            Column {
                objectName: "damage"
                width: 50
                anchors.horizontalCenter: parent.horizontalCenter
                visible: panel.v.showDamage || false

                Small {
                    width: parent.width
                    text: qsTrId("mainOverlayDamageTitle")
                    color: "#FFC4C4C4"
                    font.bold: false
                    font.pixelSize: 10
                }
                Small {
                    objectName: "damageValue"
                    width: parent.width
                    text: panel.v.engineDamaged ? qsTrId("mainOverlayEngineDamage") : qsTrId("mainOverlayNoDamage")
                    color: panel.v.engineDamaged ? "#FFF9172B" : "white"
                    font.pixelSize: 11
                }
            }
        }
        Column {
            width: 35
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Small {
                objectName: "fuelText"
                width: parent.width
                text: panel.v.fuelText || ""
                font.pixelSize: 9
            }
            Rectangle {
                id: gauge

                objectName: "fuelGauge"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 20
                height: 50
                radius: 3
                color: "#FF2E2A2A"

                // The glow: a wider, faint fill behind the level.
                Rectangle {
                    visible: panel.v.fuelGlow || false
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: -2
                    width: parent.width + 6
                    height: level.height + 4
                    radius: 5
                    color: "#59FF4500"
                }
                Rectangle {
                    id: level

                    objectName: "fuelLevel"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: (panel.v.fuelFraction || 0) * parent.height
                    radius: 3
                    color: "#FFFF4500"
                }
                SvgBox {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 21
                    width: 12
                    height: 12
                    crop: false
                    source: "qrc:/halvex/qml/Halvex/Overlay/icons/fuel_pump.svg"
                }
            }
        }
    }
}
