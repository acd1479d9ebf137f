import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The update-required page over the loading screen: the icon, the notice
// and, at the bottom, the update button. Going back is taken by the
// presenter (app/window/update_required_presenter.h) and the page stays.
GradientScaffold {
    id: screen

    property QtObject presenter: null
    property real topInset: 0

    focus: true
    Keys.onBackPressed: (event) => { event.accepted = screen.presenter ? screen.presenter.handleBack() : true }
    Keys.onEscapePressed: (event) => { event.accepted = screen.presenter ? screen.presenter.handleBack() : true }

    // A faint orange glow behind the icon: rings of the accent, each a
    // little smaller and together brighter towards the middle.
    Repeater {
        model: 16
        Rectangle {
            readonly property real full: Math.min(screen.width, screen.height) * 0.8
            anchors.horizontalCenter: parent.horizontalCenter
            y: screen.topInset + area.gap + 50 - height / 2
            width: full * (1 - index / 16)
            height: width
            radius: width / 2
            color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.012)
        }
    }

    Item {
        id: area
        anchors.fill: parent
        anchors.topMargin: screen.topInset
        anchors.bottomMargin: button.height + 40

        // One share of free space above, the text's area twice as tall below.
        readonly property real gap: Math.max(0, (height - 140) / 3)

        Column {
            id: content
            y: area.gap
            width: area.width
            spacing: 40

            SvgBox {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 100
                height: 100
                crop: false
                source: "qrc:/halvex/qml/Halvex/Window/icons/halvex.svg"
            }
            Text {
                x: 40
                width: parent.width - 80
                height: area.gap * 2
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 5
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: qsTrId("updateAppTitle")
                color: "white"
                font.family: Theme.faceNotoSans
                font.bold: true
                font.pixelSize: 24
            }
        }
    }

    Rectangle {
        id: button
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 40
        height: 52
        radius: 12
        color: press.pressed ? Qt.darker(Theme.accent, 1.15) : Theme.accent

        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: qsTrId("updateAppButton")
            color: "white"
            font.family: Theme.faceReadexPro
            font.bold: true
            font.pixelSize: 18
        }
        MouseArea {
            id: press
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: if (screen.presenter) screen.presenter.update()
        }
    }
}
