import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The preferences as one inset group of rows in a scrolling list under the
// top bar: each row its icon, title and subtitle, then the chosen value and
// a chevron (picker rows) or a switch. The rows are the presenter's
// (preferences_presenter.h); this file lays out.
GradientScaffold {
    id: page

    property QtObject presenter: null
    property bool animate: true

    signal closeRequested()

    readonly property bool ready: presenter !== null

    extendBodyBehindAppBar: true
    implicitHeight: 60 + card.implicitHeight + 48
    appBar: SettingsTopBar {
        title: qsTrId("preferencesSettingsTitle")
        onCloseRequested: page.closeRequested()
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: 60
        contentHeight: card.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        SettingsCard {
            id: card
            x: 20
            y: 8
            width: parent.width - 40

            Repeater {
                model: page.ready ? page.presenter.rows : null
                SettingsRow {
                    id: row
                    objectName: "preferencesRow_" + model.rowKey
                    width: card.width
                    divider: index > 0
                    icon: "qrc:/halvex/qml/Halvex/Settings/icons/pref_" + model.icon + ".svg"
                    title: qsTrId(model.titleKey) + model.titleSuffix
                    subtitle: model.subtitleKey !== "" ? qsTrId(model.subtitleKey) : ""

                    Item {
                        width: model.picker ? valueRow.implicitWidth : toggle.implicitWidth
                        height: model.picker ? valueRow.implicitHeight : toggle.implicitHeight
                        Row {
                            id: valueRow
                            visible: model.picker
                            spacing: 6
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, row.width * 0.3)
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                text: model.picker ? qsTrId(model.valueKey) : ""
                                color: "#C4C4C4"
                                font.family: Theme.faceNotoSans
                                font.pixelSize: 14
                            }
                            SvgBox {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 18
                                height: 18
                                source: "qrc:/halvex/qml/Halvex/Settings/icons/chevron.svg"
                            }
                        }
                        SettingsSwitch {
                            id: toggle
                            objectName: "preferencesSwitch_" + model.rowKey
                            visible: !model.picker
                            animate: page.animate
                            checked: model.checked
                            onToggled: (on) => page.presenter.toggle(model.rowKey, on)
                        }
                    }
                    MouseArea {
                        parent: row
                        anchors.fill: parent
                        enabled: model.picker
                        cursorShape: Qt.PointingHandCursor
                        onClicked: page.presenter.openPicker(model.rowKey)
                    }
                }
            }
        }
    }
}
