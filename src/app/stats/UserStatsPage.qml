import QtQuick
import QtQuick.Window
import Halvex.Theme
import Halvex.Widgets
import Halvex.Navigation

// "My Stats": the title with the share button, the filter chips on centred
// lines, and the figures, in one list that scrolls. The share button renders
// the figures off screen (title header, no track link) as wide as the
// window's shorter side at their full height, and hands the image to the
// presenter, which offers to save it.
GradientScaffold {
    id: page

    property QtObject presenter: null
    property bool animate: true

    signal trackStatsRequested()

    appBar: Item {
        implicitHeight: 56
        Text {
            anchors.centerIn: parent
            width: parent.width - 160
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: qsTrId("userStatsTitle")
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 20
            font.weight: Font.DemiBold
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        SvgBox {
            objectName: "userStatsShare"
            readonly property bool usable: page.presenter !== null && !page.presenter.capturing
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            opacity: usable ? 1 : 0.4
            source: "qrc:/halvex/qml/Halvex/Stats/icons/share.svg"
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                enabled: parent.usable
                cursorShape: Qt.PointingHandCursor
                onClicked: page.capture()
            }
        }
    }

    function capture() {
        if (!presenter || !presenter.beginCapture())
            return
        shot.active = true
    }

    Flickable {
        id: list
        anchors.fill: parent
        contentHeight: content.implicitHeight + 20
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            x: 20
            width: list.width - 40
            spacing: 16

            // The chips on one line measured, so the lines sit centred.
            Row {
                id: measure
                visible: false
                spacing: 8
                Repeater {
                    model: page.presenter ? page.presenter.chips : []
                    Text {
                        textFormat: Text.PlainText
                        text: modelData.label
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 13
                        font.weight: Font.Medium
                        width: implicitWidth + 24
                    }
                }
            }
            Flow {
                id: chipFlow
                width: Math.min(parent.width, measure.implicitWidth)
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Repeater {
                    model: page.presenter ? page.presenter.chips : []
                    Rectangle {
                        objectName: "statsChip_" + modelData.id
                        width: chipText.implicitWidth + 24
                        height: 32
                        radius: 6
                        color: modelData.selected ? Theme.accent : "transparent"
                        border.width: modelData.selected ? 0 : 1
                        border.color: "#E0E0E0"
                        Text {
                            id: chipText
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: modelData.label
                            color: "white"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 13
                            font.weight: Font.Medium
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                const date = modelData.id === "date"
                                if (page.presenter.tapChip(modelData.id)) {
                                    Navigation.showModal(page, pickerPage,
                                                         { widthFactor: 0.4, heightFactor: date ? 0.5 : 0.6 })
                                        .then(() => { if (page.presenter) page.presenter.closePicker() })
                                }
                            }
                        }
                    }
                }
            }

            StatsBody {
                width: parent.width
                presenter: page.presenter
                windowWidth: page.Window.width > 0 ? page.Window.width : page.width
                onTrackStatsRequested: page.trackStatsRequested()
            }
            Item { width: 1; height: 4 }
        }
    }

    Component {
        id: pickerPage
        StatsPickerPage { presenter: page.presenter }
    }

    // The screenshot, built off screen while a capture runs.
    Loader {
        id: shot
        active: false
        x: -width - 100
        sourceComponent: Item {
            id: sheet
            width: page.presenter ? page.presenter.screenshotWidth(page.Window.width, page.Window.height) : 400
            height: sheetBody.implicitHeight + 40
            GradientBox {
                anchors.fill: parent
                stops: Theme.pageGradient
            }
            StatsBody {
                id: sheetBody
                x: 20
                y: 20
                width: parent.width - 40
                presenter: page.presenter
                forScreenshot: true
                windowWidth: page.Window.width > 0 ? page.Window.width : sheet.width
            }
            Component.onCompleted: Qt.callLater(grab)
            function grab() {
                const ratio = page.Screen.devicePixelRatio > 0 ? page.Screen.devicePixelRatio : 1
                const ok = sheet.grabToImage(result => {
                    if (page.presenter)
                        page.presenter.saveCapture(result)
                    shot.active = false
                }, Qt.size(sheet.width * ratio, sheet.height * ratio))
                if (!ok) {
                    page.presenter.saveCapture(null)
                    shot.active = false
                }
            }
        }
    }
}
