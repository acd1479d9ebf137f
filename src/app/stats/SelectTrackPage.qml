import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Navigation

// "Select a track": the back button and the centred title, the heading, and
// one grouped list of every track by name: its flag, its name (two lines at
// most), the icons of its games and a chevron. A row opens the statistics
// in its first icon's game; a track in no game cannot be tapped.
GradientScaffold {
    id: page

    property QtObject presenter: null

    function back() {
        const navigator = NavigationSupport.nearestNavigator(page)
        if (navigator)
            navigator.pop()
    }

    appBar: Item {
        implicitHeight: 56
        SvgBox {
            objectName: "selectTrackBack"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: "qrc:/halvex/qml/Halvex/Stats/icons/back.svg"
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                cursorShape: Qt.PointingHandCursor
                onClicked: page.back()
            }
        }
        Text {
            anchors.centerIn: parent
            width: parent.width - 120
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: qsTrId("selectTrackTitle")
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 20
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
    }

    ListView {
        id: list
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.presenter ? page.presenter.tracks : []

        header: Item {
            width: list.width
            height: 44
            Text {
                x: 4
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: qsTrId("chooseTracksFilterTitle")
                color: "#BDBDBD"
                font.family: Theme.faceNotoSans
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
        }
        footer: Item { width: list.width; height: 20 }

        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            readonly property bool first: index === 0
            readonly property bool last: index === list.count - 1

            objectName: modelData.tappable ? "selectTrackRow" : "selectTrackRowUnavailable"
            width: list.width
            height: Math.max(60, name.implicitHeight + 24, icons.implicitHeight + 24)
            color: area.containsMouse && modelData.tappable ? "#52000000" : "#40000000"
            // The group's rounded ends: only the first and the last row.
            radius: first || last ? 16 : 0
            Rectangle {
                visible: !row.first
                width: parent.width
                height: parent.radius
                color: parent.color
            }
            Rectangle {
                visible: !row.last
                y: parent.height - height
                width: parent.width
                height: parent.radius
                color: parent.color
            }

            CountryFlag {
                id: flag
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 30
                height: 20
                code: row.modelData.countryCode
            }
            Text {
                id: name
                anchors.left: flag.right
                anchors.leftMargin: 14
                anchors.right: icons.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: row.modelData.name
                color: row.modelData.tappable ? "white" : "#8A8A8A"
                font.family: Theme.faceNotoSans
                font.pixelSize: 15
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            // Wrapping after three, 8 between icons and 6 between lines.
            Grid {
                id: icons
                anchors.right: chevron.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                columns: 3
                columnSpacing: 8
                rowSpacing: 6
                Repeater {
                    model: row.modelData.icons
                    GameIcon {
                        id: gameIcon
                        required property var modelData
                        icon: gameIcon.modelData.icon
                    }
                }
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
            ThinDivider {
                visible: !row.last
                anchors.bottom: parent.bottom
                x: 60
                width: parent.width - 60
            }
            MouseArea {
                id: area
                anchors.fill: parent
                enabled: row.modelData.tappable
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: page.presenter.select(row.index)
            }
        }
    }
}
