import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Navigation

// Moves a range of the session's laps into a new session
// (SplitSessionPresenter): the title and the close cross, the instruction,
// the lap range slider with a stop per lap number and the rounded ends
// above its handles, the range's label and "Split" (a loading circle while
// the split runs). Opened by the laps list through Navigation.showModal.
GradientScaffold {
    id: dialog

    property QtObject presenter: null
    property QtObject destination: null
    property string sessionId
    property bool animate: true

    implicitWidth: 520
    implicitHeight: 360

    Component.onCompleted: if (!presenter && destination)
                               presenter = destination.newSplitSession(dialog, sessionId)

    Connections {
        target: dialog.presenter
        function onCloseRequested() { Navigation.closeModal(dialog) }
    }

    Column {
        x: 24
        y: 20
        width: parent.width - 48
        bottomPadding: Qt.inputMethod.keyboardRectangle.height
        spacing: 18

        Item {
            width: parent.width
            height: 40
            Text {
                anchors.left: parent.left
                anchors.right: close.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: qsTrId("splitSessionsFeature")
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
                objectName: "splitSessionClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                icon: "qrc:/halvex/qml/Halvex/Settings/icons/close.svg"
                onClicked: Navigation.closeModal(dialog)
            }
        }
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: qsTrId("splitSessionsInstructions")
            color: "#BDBDBD"
            font.family: Theme.faceNotoSans
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }
        Item {
            width: parent.width
            height: 64
            SessionSlider {
                id: slider
                objectName: "splitSessionRange"
                anchors.bottom: parent.bottom
                width: parent.width
                range: true
                enabled: !!(dialog.presenter && dialog.presenter.sliderEnabled)
                from: dialog.presenter ? dialog.presenter.minLap : 1
                to: dialog.presenter ? dialog.presenter.maxLap : 1
                first: dialog.presenter ? dialog.presenter.rangeStart : 1
                second: dialog.presenter ? dialog.presenter.rangeEnd : 1
                stops: to - from
                onMoved: (a, b) => dialog.presenter.setRange(a, b)
            }
            Repeater {
                model: dialog.presenter ? [dialog.presenter.startLap, dialog.presenter.endLap] : []
                Rectangle {
                    visible: index === 0 || dialog.presenter.endLap !== dialog.presenter.startLap
                    x: Math.min(Math.max(0, slider.xOf(modelData) - width / 2), parent.width - width)
                    y: 0
                    width: Math.max(32, label.implicitWidth + 14)
                    height: 24
                    radius: 6
                    color: Theme.accent
                    Text {
                        id: label
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: modelData
                        color: "white"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
        Text {
            objectName: "splitSessionLabel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: dialog.presenter ? dialog.presenter.rangeLabel : ""
            color: "white"
            font.family: Theme.faceNotoSans
            font.pixelSize: 15
        }
        DialogButton {
            objectName: "splitSessionConfirm"
            width: parent.width
            text: qsTrId("splitSessionsConfirm")
            busy: !!(dialog.presenter && dialog.presenter.busy)
            animate: dialog.animate
            onClicked: dialog.presenter.confirm()
        }
    }
    Keys.onEscapePressed: Navigation.closeModal(dialog)
}
