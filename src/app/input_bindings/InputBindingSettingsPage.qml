import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Settings

// The input binding settings as one scrolling column under the top bar (the
// reset button at the left, the title, the close button): the master
// switch, then the keyboard, gamepad and wheel sections with one row per
// action. The key capture dialog and the questions before a deletion or a
// reset show over the page, and a tap beside them does not close them.
// Everything is the presenter's (input_binding_settings_presenter.h); this
// file lays out.
GradientScaffold {
    id: page

    property QtObject presenter: null
    property bool animate: true

    signal closeRequested()

    readonly property bool ready: presenter !== null
    readonly property var question: ready ? presenter.question : ({})

    extendBodyBehindAppBar: true
    implicitHeight: 60 + column.implicitHeight + 40
    appBar: Item {
        implicitHeight: 60
        SettingsTopBar {
            anchors.fill: parent
            title: qsTrId("inputBindingSettingsTitle")
            onCloseRequested: page.closeRequested()
        }
        IconButton {
            objectName: "resetBindings"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 34
            radius: 17
            icon: "restore"
            tint: "#C0C0C0"
            toolTip: qsTrId("inputBindingSettingsResetToolTip")
            onClicked: if (page.ready) page.presenter.askReset()
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: 60
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: 20
            y: 8
            width: parent.width - 40
            spacing: 12

            SettingsCard {
                width: parent.width
                Item {
                    width: parent.width
                    height: Math.max(68, switchTexts.implicitHeight + 24)
                    Column {
                        id: switchTexts
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.right: hotkeysSwitch.left
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Text {
                            width: parent.width
                            textFormat: Text.PlainText
                            text: qsTrId("inputBindingSettingsEnableHotkeys")
                            color: "white"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                            wrapMode: Text.Wrap
                        }
                        Text {
                            width: parent.width
                            textFormat: Text.PlainText
                            text: qsTrId("inputBindingSettingsEnableHotkeysSub")
                            color: "#A8A8A8"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 12
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                    SettingsSwitch {
                        id: hotkeysSwitch
                        objectName: "hotkeysSwitch"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        animate: page.animate
                        checked: page.ready && page.presenter.hotkeysEnabled
                        onToggled: (on) => { if (page.ready) page.presenter.setHotkeysEnabled(on) }
                    }
                }
            }

            Repeater {
                model: page.ready ? page.presenter.sections : []
                Column {
                    width: column.width
                    spacing: 8
                    topPadding: 8
                    Text {
                        width: parent.width
                        textFormat: Text.PlainText
                        text: qsTrId(modelData.titleKey)
                        color: "white"
                        font.family: Theme.faceReadexPro
                        font.pixelSize: 17
                        font.weight: Font.DemiBold
                    }
                    SettingsCard {
                        width: parent.width
                        Repeater {
                            model: modelData.rows
                            BindingRow {
                                objectName: "bindingRow_" + modelData.inputType + "_" + modelData.action
                                width: parent ? parent.width : 0
                                binding: modelData
                                divider: index > 0
                                hotkeysEnabled: page.ready && page.presenter.hotkeysEnabled
                                onEditRequested: page.presenter.edit(modelData.action, modelData.inputType)
                                onDeleteRequested: page.presenter.askDelete(modelData.action, modelData.inputType)
                            }
                        }
                    }
                }
            }
        }
    }

    // What shows over the page: the capture dialog or a question.
    Rectangle {
        id: scrim
        anchors.fill: parent
        visible: capture.active || page.question.kind !== undefined
        color: Qt.rgba(0, 0, 0, 0.55)
        MouseArea {
            anchors.fill: parent
            // A tap beside the dialog stays here.
        }
        Loader {
            id: capture
            anchors.centerIn: parent
            width: Math.min(420, parent.width - 32)
            active: page.ready && page.presenter.keyCapture !== null
            sourceComponent: KeyboardCaptureDialog {
                presenter: page.presenter.keyCapture
            }
        }
        QuestionDialog {
            anchors.centerIn: parent
            width: Math.min(400, parent.width - 32)
            visible: page.question.kind !== undefined
            title: page.question.kind === "reset" ? qsTrId("inputBindingSettingsRestoreSettingsTitle")
                                                  : qsTrId("inputBindingSettingsDeleteBindingTitle")
            text: page.question.kind === "reset" ? qsTrId("inputBindingSettingsRestoreSettingsMessage")
                                                 : (page.question.text !== undefined ? page.question.text : "")
            cancelText: page.question.kind === "reset" ? qsTrId("inputBindingSettingsRestoreSettingsCancel")
                                                       : qsTrId("inputBindingSettingsDeleteBindingCancel")
            confirmText: page.question.kind === "reset" ? qsTrId("inputBindingSettingsRestoreButton")
                                                        : qsTrId("inputBindingSettingsDeleteBindingButton")
            onConfirmed: page.presenter.confirmQuestion()
            onDismissed: page.presenter.dismissQuestion()
        }
    }
}
