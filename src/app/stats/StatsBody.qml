import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The figures: for the screenshot a title header first; four cards in two
// columns; on screen a row that opens the track statistics; then the
// fourteen rows in one grouped list.
Column {
    id: body

    property QtObject presenter: null
    property bool forScreenshot: false
    // The window's width, for the cards' label boxes.
    property real windowWidth: width

    signal trackStatsRequested()

    spacing: 12

    Text {
        visible: body.forScreenshot
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: qsTrId("userStatsTitle")
        color: "white"
        font.family: Theme.faceReadexPro
        font.pixelSize: 28
        font.weight: Font.Bold
    }
    ThinDivider { visible: body.forScreenshot }

    Grid {
        id: cards
        width: parent.width
        columns: 2
        spacing: 10
        Repeater {
            model: body.presenter ? body.presenter.containers : []
            StatContainer {
                width: (cards.width - cards.spacing) / 2
                label: qsTrId(modelData.labelKey)
                value: modelData.value
                changeShown: modelData.changeShown
                rise: modelData.rise
                changeText: modelData.changeText
                labelWidth: body.windowWidth / 2 - 80
            }
        }
    }

    ThinDivider { visible: !body.forScreenshot }
    Item {
        objectName: "trackStatsLink"
        visible: !body.forScreenshot
        width: parent.width
        height: visible ? 52 : 0
        SvgBox {
            id: chart
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: "qrc:/halvex/qml/Halvex/Stats/icons/bar_chart.svg"
        }
        Text {
            anchors.left: chart.right
            anchors.leftMargin: 14
            anchors.right: chevron.left
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: qsTrId("userStatsTrackStats")
            color: "white"
            font.family: Theme.faceNotoSans
            font.pixelSize: 16
            elide: Text.ElideRight
        }
        SvgBox {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: "qrc:/halvex/qml/Halvex/Stats/icons/chevron.svg"
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: body.trackStatsRequested()
        }
    }
    ThinDivider {}

    Rectangle {
        width: parent.width
        height: rows.implicitHeight
        radius: 16
        color: "#40000000"
        Column {
            id: rows
            width: parent.width
            Repeater {
                model: body.presenter ? body.presenter.tiles : []
                Column {
                    width: rows.width
                    StatTile {
                        width: parent.width
                        icon: "qrc:/halvex/qml/Halvex/Stats/icons/" + modelData.icon + ".svg"
                        label: qsTrId(modelData.labelKey)
                        value: modelData.value
                        changeShown: modelData.changeShown
                        rise: modelData.rise
                        changeText: modelData.changeText
                    }
                    ThinDivider { visible: index < 13; x: 54; width: parent.width - 54 }
                }
            }
        }
    }
}
