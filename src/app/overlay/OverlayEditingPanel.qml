import QtQuick
import Halvex.Theme
import Halvex.Widgets

// Editing mode's panel, centred beneath the panels: the exit (the editing
// overlay ends and the main window starts the normal one again) with its
// note on switching apps, and the restore of the default layout.
Column {
    id: panel

    // The OverlayScreenPresenter.
    property QtObject screen: null
    readonly property var fill: [{
            "position": 0.0,
            "color": "#D2000000"
        }, {
            "position": 1.0,
            "color": "#D2161616"
        }]

    width: 200
    spacing: 5

    Item {
        objectName: "exitButton"
        width: 200
        height: exitColumn.height

        Column {
            id: exitColumn

            width: parent.width

            GradientBox {
                width: 200
                height: 40
                stops: panel.fill

                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    textFormat: Text.PlainText
                    text: qsTrId("mainOverlayExitCustomization")
                    color: "white"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 16
                    font.bold: true
                }
            }
            Rectangle {
                width: 200
                height: 1
                color: "#24EEEEEE"
            }
            GradientBox {
                width: 200
                height: 20
                stops: panel.fill

                Row {
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 8)
                    spacing: 5

                    SvgBox {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 12
                        crop: false
                        source: "qrc:/halvex/qml/Halvex/Overlay/icons/info.svg"
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        // The longer translations shrink to fit beside the icon.
                        width: Math.min(implicitWidth, 200 - 8 - 17)
                        maximumLineCount: 1
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 7
                        textFormat: Text.PlainText
                        text: qsTrId("mainOverlayExitCustomizationNote")
                        color: "#C4C4C4"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 10
                        font.weight: Font.Medium
                    }
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: panel.screen.exitCustomization()
        }
    }

    GradientBox {
        objectName: "restoreButton"
        width: 200
        height: 40
        stops: panel.fill

        Rectangle {
            anchors.fill: parent
            color: "white"
            opacity: restoreArea.pressed ? 0.12 : 0.0

            Behavior on opacity {
                NumberAnimation {
                    duration: 200
                }
            }
        }
        Text {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            textFormat: Text.PlainText
            text: qsTrId("overlayRestoreButton")
            color: "white"
            font.family: Theme.faceNotoSans
            font.pixelSize: 16
            font.bold: true
        }
        MouseArea {
            id: restoreArea

            anchors.fill: parent
            onClicked: panel.screen.restoreDefaults()
        }
    }
}
