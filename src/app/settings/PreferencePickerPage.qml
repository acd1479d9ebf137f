import QtQuick
import Halvex.Theme
import Halvex.Widgets

// A single-choice picker: the title bar with the close button, then one
// inset group of rows in a scrolling list, each a round marker (filled with
// a check mark for the current value, else an empty ring) and the label.
// Every row, the marked one too, reports its value when tapped. The choices
// are the presenter's (preference_picker_presenter.h).
GradientScaffold {
    id: page

    property QtObject presenter: null

    signal closeRequested()

    readonly property var choices: presenter ? presenter.choices : []

    extendBodyBehindAppBar: true
    implicitHeight: 60 + card.implicitHeight + 40
    appBar: SettingsTopBar {
        title: page.presenter ? qsTrId(page.presenter.titleKey) : ""
        onCloseRequested: page.closeRequested()
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: 60
        contentHeight: card.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        SettingsCard {
            id: card
            x: 20
            y: 8
            width: parent.width - 40

            Repeater {
                model: page.choices
                Item {
                    objectName: "pickerChoice_" + modelData.value
                    width: card.width
                    height: 52
                    Rectangle {
                        visible: index > 0
                        x: 52
                        width: parent.width - 52
                        height: 1
                        color: Qt.rgba(1, 1, 1, 0.08)
                    }
                    Rectangle {
                        id: marker
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 22
                        height: 22
                        radius: 11
                        color: modelData.marked ? Theme.accent : "transparent"
                        border.width: modelData.marked ? 0 : 2
                        border.color: "#8A8A8A"
                        SvgBox {
                            visible: modelData.marked
                            anchors.centerIn: parent
                            width: 14
                            height: 14
                            source: "qrc:/halvex/qml/Halvex/Settings/icons/check.svg"
                        }
                    }
                    Text {
                        anchors.left: marker.right
                        anchors.leftMargin: 14
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: qsTrId(modelData.labelKey)
                        color: "white"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 15
                        elide: Text.ElideRight
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: page.presenter.select(modelData.value)
                    }
                }
            }
        }
    }
}
