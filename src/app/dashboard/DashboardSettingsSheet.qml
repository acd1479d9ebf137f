import QtQuick
import Halvex.Theme

// The dashboard settings as a full-height sheet over the page: the
// reference lap, then the faces (the built-in one and the custom layouts,
// with an add button; a custom row has an edit button and, swiped sideways,
// a delete action).
Item {
    id: sheet

    property var presenter: null
    property bool open: false

    signal editRequested(string layoutId)
    signal styleChanged()

    visible: open && presenter !== null

    Connections {
        target: sheet.presenter
        ignoreUnknownSignals: true
        function onCloseRequested() { sheet.open = false }
        function onEditorRequested(layoutId) { sheet.editRequested(layoutId) }
        function onStyleChanged() { sheet.styleChanged() }
    }

    Rectangle {
        anchors.fill: parent
        color: "#99000000"
        TapHandler { onTapped: sheet.open = false }
    }

    Rectangle {
        id: panel
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 24
        anchors.bottom: parent.bottom
        width: Math.min(parent.width - 32, 560)
        radius: 16
        color: "#1D1D1D"
        border.color: "#333333"

        // Taps inside the panel stay in it.
        TapHandler {}

        Flickable {
            anchors.fill: parent
            anchors.margins: 20
            contentHeight: content.height
            clip: true

            Column {
                id: content
                width: parent.width
                spacing: 14

                Item {
                    width: parent.width
                    height: 40
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("dashboardSettings")
                        color: "white"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 18
                        font.weight: Font.DemiBold
                    }
                    Rectangle {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32; height: 32; radius: 16
                        color: "#333333"
                        Text { anchors.centerIn: parent; text: "\u2715"; color: "white"; font.pixelSize: 14 }
                        TapHandler { onTapped: sheet.open = false }
                    }
                }

                Text {
                    text: qsTrId("referenceLapTitle")
                    color: "white"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                }
                ReferenceLapBody {
                    width: parent.width
                    presenter: sheet.presenter
                }

                Item {
                    width: parent.width
                    height: 32
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("dashboardStyle")
                            color: "white"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                        }
                        Rectangle {
                            objectName: "addLayout"
                            readonly property bool enabled_: sheet.presenter ? sheet.presenter.canAddLayout : false
                            anchors.verticalCenter: parent.verticalCenter
                            width: 28; height: 28; radius: 14
                            color: "#1E88E5"
                            opacity: enabled_ ? 1 : 0.35
                            Text { anchors.centerIn: parent; text: "+"; color: "white"; font.pixelSize: 18; font.weight: Font.Bold }
                            TapHandler { enabled: parent.enabled_; onTapped: sheet.presenter.addLayout() }
                        }
                    }
                }

                Rectangle {
                    width: parent.width
                    height: faceList.height
                    radius: 10
                    color: "#262626"
                    clip: true
                    Column {
                        id: faceList
                        width: parent.width
                        Repeater {
                            model: sheet.presenter ? sheet.presenter.faces : []
                            Item {
                                id: row
                                width: faceList.width
                                height: 48
                                clip: true
                                // Swiped open: the delete action shows at the end.
                                property bool revealed: false

                                Rectangle {
                                    visible: modelData.custom
                                    anchors.right: parent.right
                                    width: parent.width / 4
                                    height: parent.height
                                    color: "#F9172B"
                                    Text {
                                        anchors.centerIn: parent
                                        text: qsTrId("shiftLightsSettingsDelete")
                                        color: "white"
                                        font.family: Theme.faceNotoSans
                                        font.pixelSize: 13
                                    }
                                    TapHandler {
                                        enabled: row.revealed
                                        onTapped: { row.revealed = false; sheet.presenter.deleteLayout(modelData.id) }
                                    }
                                }
                                Rectangle {
                                    id: front
                                    width: parent.width
                                    height: parent.height
                                    x: row.revealed ? -parent.width / 4 : 0
                                    color: "#262626"
                                    Behavior on x { NumberAnimation { duration: 150 } }
                                    Row {
                                        anchors.left: parent.left
                                        anchors.leftMargin: 14
                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: 8
                                        Text {
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: modelData.name
                                            color: "white"
                                            font.family: Theme.faceNotoSans
                                            font.pixelSize: 14
                                            font.weight: modelData.selected ? Font.DemiBold : Font.Normal
                                        }
                                        Rectangle {
                                            visible: modelData.selected
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: badge.implicitWidth + 12
                                            height: 20
                                            radius: 10
                                            color: "#3300FF15"
                                            Text {
                                                id: badge
                                                anchors.centerIn: parent
                                                text: qsTrId("connectionSettingsActive")
                                                color: "#00FF15"
                                                font.family: Theme.faceNotoSans
                                                font.pixelSize: 11
                                            }
                                        }
                                    }
                                    TapHandler {
                                        onTapped: {
                                            if (row.revealed) { row.revealed = false; return }
                                            if (modelData.custom) sheet.presenter.selectLayout(modelData.id)
                                            else sheet.presenter.selectBuiltIn()
                                        }
                                    }
                                    DragHandler {
                                        enabled: modelData.custom
                                        target: null
                                        xAxis.enabled: true
                                        yAxis.enabled: false
                                        onActiveChanged: if (!active) row.revealed = centroid.scenePosition.x < centroid.scenePressPosition.x - 20
                                    }
                                    Rectangle {
                                        visible: modelData.custom
                                        anchors.right: parent.right
                                        anchors.rightMargin: 10
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 30; height: 30; radius: 15
                                        color: "transparent"
                                        Text { anchors.centerIn: parent; text: "\u270E"; color: "#FF4500"; font.pixelSize: 16 }
                                        TapHandler { onTapped: sheet.presenter.editLayout(modelData.id) }
                                    }
                                }
                                Rectangle {
                                    visible: index > 0
                                    width: parent.width; height: 1; color: "#33FFFFFF"
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
