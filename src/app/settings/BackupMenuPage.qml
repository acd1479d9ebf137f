import QtQuick
import QtQuick.Templates as T
import Halvex.Theme
import Halvex.Widgets

// The backups under the top bar: the group of Create Backup, Restore Backup
// and the automatic-backup switch; then, while there are backups, the
// heading and a row per backup (its time, its kind and size) with the
// three-dot menu (Restore, Export, Delete). Over the window: the restore's
// confirmation, the progress dialog and the result dialog. Everything is
// the presenter's (backup_menu_presenter.h); this file lays out.
GradientScaffold {
    id: page

    property QtObject presenter: null
    property bool animate: true

    signal closeRequested()

    readonly property bool ready: presenter !== null
    readonly property var backups: ready ? presenter.backups : []
    readonly property string iconFolder: "qrc:/halvex/qml/Halvex/Settings/icons/"

    extendBodyBehindAppBar: true
    implicitHeight: 60 + column.implicitHeight + 40
    appBar: SettingsTopBar {
        title: qsTrId("backupMenuTitle")
        onCloseRequested: page.closeRequested()
    }

    component Chevron: SvgBox {
        width: 18
        height: 18
        source: page.iconFolder + "chevron.svg"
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
                SettingsRow {
                    id: createRow
                    objectName: "backupCreateRow"
                    width: parent.width
                    icon: page.iconFolder + "backup_create.svg"
                    title: qsTrId("backupMenuCreateTitle")
                    subtitle: qsTrId("backupMenuCreateSubtitle")
                    Chevron {}
                    MouseArea {
                        parent: createRow
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: page.presenter.createBackup()
                    }
                }
                SettingsRow {
                    id: restoreRow
                    objectName: "backupRestoreRow"
                    width: parent.width
                    divider: true
                    icon: page.iconFolder + "backup_restore.svg"
                    title: qsTrId("backupMenuRestoreTitle")
                    subtitle: qsTrId("backupMenuRestoreSubtitle")
                    Chevron {}
                    MouseArea {
                        parent: restoreRow
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: page.presenter.restoreFromFile()
                    }
                }
                SettingsRow {
                    width: parent.width
                    divider: true
                    icon: page.iconFolder + "backup_auto.svg"
                    title: qsTrId("backupMenuAutoBackup")
                    subtitle: qsTrId("backupMenuAutoBackupSub")
                    SettingsSwitch {
                        objectName: "autoBackupSwitch"
                        animate: page.animate
                        checked: page.ready && page.presenter.autoBackup
                        onToggled: (on) => page.presenter.setAutoBackup(on)
                    }
                }
            }

            Text {
                visible: page.backups.length > 0
                width: parent.width
                topPadding: 8
                textFormat: Text.PlainText
                text: qsTrId("backupMenuBackups")
                color: "white"
                font.family: Theme.faceReadexPro
                font.pixelSize: 17
                font.weight: Font.DemiBold
            }
            SettingsCard {
                visible: page.backups.length > 0
                width: parent.width
                Repeater {
                    model: page.backups
                    SettingsRow {
                        objectName: "backupRow_" + index
                        width: parent.width
                        divider: index > 0
                        title: modelData.title
                        subtitle: modelData.subtitle
                        Rectangle {
                            id: more
                            objectName: "backupMore_" + index
                            width: 34
                            height: 34
                            radius: 17
                            color: moreArea.containsMouse ? "#444444" : "transparent"
                            SvgBox {
                                anchors.centerIn: parent
                                width: 20
                                height: 20
                                source: page.iconFolder + "more.svg"
                            }
                            MouseArea {
                                id: moreArea
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: rowMenu.openFor(more, modelData.path)
                            }
                        }
                    }
                }
            }
        }
    }

    // The pull-down menu of a backup's row.
    T.Popup {
        id: rowMenu

        property string path: ""

        function openFor(button, backupPath) {
            path = backupPath
            const at = button.mapToItem(parent, button.width, button.height)
            x = Math.max(8, Math.min(at.x - width, parent.width - width - 8))
            y = Math.min(at.y + 4, parent.height - height - 8)
            open()
        }

        parent: T.Overlay.overlay
        width: 180
        implicitHeight: contentHeight + topPadding + bottomPadding
        padding: 6
        modal: true
        dim: false
        closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape

        background: Rectangle {
            radius: 12
            color: "#3A3535"
            border.color: Qt.rgba(1, 1, 1, 0.1)
        }
        contentItem: Column {
            Repeater {
                model: [
                    { key: "backupMenuRestoreButton", destructive: false, act: "restore" },
                    { key: "backupMenuExportButton", destructive: false, act: "export" },
                    { key: "backupMenuDeleteButton", destructive: true, act: "delete" }
                ]
                Rectangle {
                    objectName: "backupMenuItem_" + modelData.act
                    width: rowMenu.availableWidth
                    height: 40
                    radius: 8
                    color: itemArea.containsMouse ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
                    Text {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: qsTrId(modelData.key)
                        color: modelData.destructive ? "#FF5252" : "white"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 15
                    }
                    MouseArea {
                        id: itemArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            const path = rowMenu.path
                            rowMenu.close()
                            if (modelData.act === "restore")
                                page.presenter.askRestore(path)
                            else if (modelData.act === "export")
                                page.presenter.exportBackup(path)
                            else
                                page.presenter.deleteBackup(path)
                        }
                    }
                }
            }
        }
    }

    SettingsDialog {
        objectName: "restoreConfirmation"
        shown: page.ready && page.presenter.confirmVisible
        title: qsTrId("backupMenuRestoreWarningTitle")
        text: qsTrId("backupMenuRestoreWarningSubtitle")
        buttons: [{ text: qsTrId("backupMenuRestoreWarningCancel"), objectName: "restoreCancel" },
                  { text: qsTrId("backupMenuRestoreWarningConfirm"), objectName: "restoreConfirm",
                    destructive: true }]
        onButtonClicked: (index) => index === 0 ? page.presenter.cancelRestore() : page.presenter.confirmRestore()
    }
    SettingsProgressDialog {
        objectName: "backupProgress"
        shown: page.ready && page.presenter.progressVisible
        running: page.animate
    }
    SettingsDialog {
        objectName: "backupResult"
        shown: page.ready && page.presenter.resultTitleKey !== ""
        title: shown ? qsTrId(page.presenter.resultTitleKey) : ""
        text: shown ? qsTrId(page.presenter.resultContentKey) : ""
        // This literal, in every language.
        buttons: [{ text: "OK", objectName: "backupResultOk" }]
        onButtonClicked: page.presenter.closeResult()
    }
}
