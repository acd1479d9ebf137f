import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Navigation

// The session's start and finishing positions (SessionPositionsPresenter):
// the title and the close cross, a slider from 1 to the maximum with a "#"
// badge for each, and "Save", which stores them and closes the dialog once
// the store took them. Opened by the laps list through Navigation.showModal.
GradientScaffold {
    id: dialog

    property QtObject presenter: null
    property QtObject destination: null
    property string sessionId

    implicitWidth: 520
    implicitHeight: 420

    Component.onCompleted: if (!presenter && destination)
                               presenter = destination.newSessionPositions(dialog, sessionId)

    readonly property bool wide: Math.min(Window.width > 0 ? Window.width : width,
                                          Window.height > 0 ? Window.height : height) > 600

    component PositionRow: Column {
        id: row
        property string labelKey
        property real value: 1
        signal moved(real value)
        width: parent ? parent.width : 0
        spacing: 8
        Text {
            textFormat: Text.PlainText
            text: qsTrId(row.labelKey)
            color: "#BDBDBD"
            font.family: Theme.faceNotoSans
            font.pixelSize: 14
        }
        Item {
            width: parent.width
            height: 40
            SessionSlider {
                anchors.left: parent.left
                anchors.right: badge.left
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                from: 1
                to: dialog.presenter ? dialog.presenter.maxPosition : 50
                first: row.value
                onMoved: (a, b) => row.moved(a)
            }
            Rectangle {
                id: badge
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 56
                height: 32
                radius: 8
                color: Qt.rgba(1, 1, 1, 0.1)
                border.color: Qt.rgba(1, 1, 1, 0.2)
                Text {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: "#" + Math.floor(row.value + 0.5)
                    color: "white"
                    font.family: Theme.faceReadexPro
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    Item {
        id: header
        x: 24
        y: 20
        width: parent.width - 48
        height: 40
        Text {
            anchors.left: parent.left
            anchors.right: close.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: qsTrId("updateSessionPositionsTitle")
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 20
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        RoundIconButton {
            id: close
            objectName: "positionsClose"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            icon: "qrc:/halvex/qml/Halvex/Settings/icons/close.svg"
            onClicked: Navigation.closeModal(dialog)
        }
    }
    Column {
        id: sliders
        anchors.top: header.bottom
        anchors.topMargin: 24
        x: 24
        width: parent.width - 48
        spacing: 22
        PositionRow {
            objectName: "positionsStart"
            labelKey: "updateSessionPositionsStart"
            value: dialog.presenter ? dialog.presenter.startPosition : 1
            onMoved: (v) => dialog.presenter.startPosition = v
        }
        PositionRow {
            objectName: "positionsFinished"
            labelKey: "updateSessionPositionsFinished"
            value: dialog.presenter ? dialog.presenter.finishedPosition : 1
            onMoved: (v) => dialog.presenter.finishedPosition = v
        }
    }
    DialogButton {
        objectName: "positionsSave"
        anchors.horizontalCenter: parent.horizontalCenter
        // Free space above the button on large windows; right below otherwise.
        y: dialog.wide ? parent.height - height - 24 - Qt.inputMethod.keyboardRectangle.height
                       : sliders.y + sliders.height + 28
        width: Math.max(0, Math.min(parent.width - 48, (Window.width > 0 ? Window.width : parent.width) - 80))
        text: qsTrId("updateSessionPositionsSave")
        onClicked: dialog.presenter.save()
    }
    Keys.onEscapePressed: Navigation.closeModal(dialog)
}
