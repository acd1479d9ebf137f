import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.LiveViews

// The connection settings as one scrolling column under the top bar: the Le
// Mans Ultimate plug-in warning with its two fixes (only once a check found
// it missing), this machine's addresses and the live status, the game list
// with the active game's badge, the chosen game's settings card (port, the
// multicast group of Project Motor Racing, the default port) unless it is Le
// Mans Ultimate, its help text and guide link, the auto-detect switch, the
// forwarding switch with the targets row, and Save & Apply. Everything is
// the presenter's (connection_settings_presenter.h); this file lays out.
GradientScaffold {
    id: page

    property QtObject presenter: null
    property bool animate: true

    signal targetsRequested()
    signal closeRequested()

    readonly property bool ready: presenter !== null

    extendBodyBehindAppBar: true
    implicitHeight: 60 + column.implicitHeight + 40
    appBar: SettingsTopBar {
        title: qsTrId("connectionSettingsTitle")
        onCloseRequested: page.closeRequested()
    }

    component Heading: Text {
        width: parent.width
        textFormat: Text.PlainText
        color: "white"
        font.family: Theme.faceReadexPro
        font.pixelSize: 17
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
    }
    component Note: Text {
        width: parent.width
        textFormat: Text.PlainText
        color: "#A8A8A8"
        font.family: Theme.faceNotoSans
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }
    component ValueText: Text {
        textFormat: Text.PlainText
        color: "white"
        font.family: Theme.faceNotoSans
        font.pixelSize: 14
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

            // 2. The plug-in warning.
            Rectangle {
                objectName: "lmuPluginWarning"
                visible: page.ready && page.presenter.pluginWarningVisible
                width: parent.width
                height: visible ? warning.implicitHeight + 24 : 0
                radius: 12
                color: Qt.rgba(0.9, 0.22, 0.21, 0.16)
                border.color: Qt.rgba(0.9, 0.22, 0.21, 0.6)
                Column {
                    id: warning
                    x: 14
                    y: 12
                    width: parent.width - 28
                    spacing: 10
                    Row {
                        width: parent.width
                        spacing: 10
                        SvgBox {
                            id: errorIcon
                            width: 22
                            height: 22
                            source: "qrc:/halvex/qml/Halvex/Settings/icons/error.svg"
                        }
                        Text {
                            width: parent.width - errorIcon.width - 10
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: qsTrId("lmuPluginNotConfigured")
                            color: "white"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            wrapMode: Text.Wrap
                        }
                    }
                    Flow {
                        width: parent.width
                        spacing: 10
                        SettingsButton {
                            objectName: "lmuFixAutomatically"
                            text: qsTrId("lmuPluginFixAutomatically")
                            enabled: page.ready && !page.presenter.pluginInstallRunning
                            onClicked: page.presenter.fixPluginAutomatically()
                        }
                        SettingsButton {
                            objectName: "lmuFixManually"
                            text: qsTrId("lmuPluginFixManually")
                            filled: false
                            onClicked: page.presenter.fixPluginManually()
                        }
                    }
                }
            }

            // 3. Addresses and status.
            SettingsCard {
                width: parent.width
                SettingsRow {
                    width: parent.width
                    title: qsTrId("connectionSettingsIpAddress")
                    Column {
                        Repeater {
                            model: page.ready ? page.presenter.ipAddresses : []
                            ValueText {
                                anchors.right: parent ? parent.right : undefined
                                text: modelData
                            }
                        }
                    }
                }
                SettingsRow {
                    width: parent.width
                    divider: true
                    title: qsTrId("connectionSettingsStatus")
                    Row {
                        spacing: 6
                        LiveStatus {
                            anchors.verticalCenter: parent.verticalCenter
                            size: 1
                            running: page.animate
                            color: page.ready && page.presenter.telemetryReceiving ? "#00FF15" : "#F9172B"
                        }
                        ValueText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId(page.ready && page.presenter.telemetryReceiving
                                         ? "connectionSettingsConnected" : "connectionSettingsDisconnected")
                        }
                    }
                }
            }
            Note { text: qsTrId("connectionSettingsIpAddressesHelp") }

            // 4. The games.
            Heading { text: qsTrId("connectionSettingsActiveGame") }
            SettingsCard {
                width: parent.width
                Repeater {
                    model: page.ready ? page.presenter.games : []
                    Item {
                        objectName: "gameRow_" + modelData.game
                        width: parent.width
                        height: 50
                        Rectangle {
                            visible: modelData.selected
                            anchors.fill: parent
                            anchors.margins: 4
                            radius: 8
                            color: Qt.rgba(1, 0.27, 0, 0.14)
                        }
                        Rectangle {
                            visible: index > 0
                            x: 16
                            width: parent.width - 16
                            height: 1
                            color: Qt.rgba(1, 1, 1, 0.08)
                        }
                        Rectangle {
                            id: radio
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 20
                            radius: 10
                            color: "transparent"
                            border.width: 2
                            border.color: modelData.selected ? Theme.accent : "#8A8A8A"
                            Rectangle {
                                visible: modelData.selected
                                anchors.centerIn: parent
                                width: 10
                                height: 10
                                radius: 5
                                color: Theme.accent
                            }
                        }
                        Text {
                            anchors.left: radio.right
                            anchors.leftMargin: 12
                            anchors.right: badge.visible ? badge.left : parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: modelData.name
                            color: "white"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 15
                            elide: Text.ElideRight
                        }
                        Rectangle {
                            id: badge
                            visible: modelData.active
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            width: badgeText.implicitWidth + 16
                            height: 22
                            radius: 11
                            color: "#3300FF15"
                            Text {
                                id: badgeText
                                anchors.centerIn: parent
                                textFormat: Text.PlainText
                                text: qsTrId("connectionSettingsActive")
                                color: "#00FF15"
                                font.family: Theme.faceNotoSans
                                font.pixelSize: 11
                                font.weight: Font.DemiBold
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: page.presenter.selectGame(modelData.game)
                        }
                    }
                }
            }

            // 5. The chosen game's settings.
            Heading {
                visible: page.ready && !page.presenter.lmuSelected
                text: qsTrId("connectionSettingsFor") + " " + (page.ready ? page.presenter.selectedGameName : "")
            }
            SettingsCard {
                visible: page.ready && !page.presenter.lmuSelected
                width: parent.width
                SettingsRow {
                    width: parent.width
                    title: qsTrId("connectionSettingsUdpPort")
                    error: page.ready && page.presenter.portError !== "" ? qsTrId(page.presenter.portError) : ""
                    SettingsField {
                        objectName: "portField"
                        width: 120
                        text: page.ready ? page.presenter.portText : ""
                        error: page.ready && page.presenter.portError !== ""
                        validator: page.ready ? page.presenter.portValidator : null
                        maximumLength: 5
                        inputMethodHints: Qt.ImhDigitsOnly
                        onEdited: (text) => { page.presenter.portText = text }
                    }
                }
                SettingsRow {
                    visible: page.ready && page.presenter.multicastOffered
                    width: parent.width
                    divider: true
                    title: qsTrId("connectionSettingsUseMulticast")
                    SettingsSwitch {
                        objectName: "multicastSwitch"
                        animate: page.animate
                        checked: page.ready && page.presenter.useMulticast
                        onToggled: (on) => { page.presenter.useMulticast = on }
                    }
                }
                SettingsRow {
                    visible: page.ready && page.presenter.multicastOffered && page.presenter.useMulticast
                    width: parent.width
                    divider: true
                    title: qsTrId("connectionSettingsMulticastAddress")
                    error: page.ready && page.presenter.multicastError !== ""
                           ? qsTrId(page.presenter.multicastError) : ""
                    SettingsField {
                        objectName: "multicastField"
                        width: 150
                        hint: "224.0.0.150"
                        text: page.ready ? page.presenter.multicastAddress : ""
                        error: page.ready && page.presenter.multicastError !== ""
                        validator: page.ready ? page.presenter.addressValidator : null
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        onEdited: (text) => { page.presenter.multicastAddress = text }
                    }
                }
                SettingsRow {
                    width: parent.width
                    divider: true
                    title: qsTrId("connectionSettingsDefaultPort")
                    ValueText {
                        text: page.ready ? page.presenter.defaultPortText : ""
                        color: "#C4C4C4"
                    }
                }
            }

            // 6 and 7. Help.
            Note {
                text: page.ready ? qsTrId(page.presenter.helpTextKey) : ""
                color: "#C4C4C4"
                font.pixelSize: 13
            }
            Text {
                objectName: "guideLink"
                textFormat: Text.PlainText
                text: qsTrId("connectionSettingsHelpButton")
                color: Theme.accent
                font.family: Theme.faceNotoSans
                font.pixelSize: 14
                font.underline: true
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: page.presenter.openGuide()
                }
            }

            // 8. Auto-detection.
            SettingsCard {
                visible: page.ready && !page.presenter.lmuSelected
                width: parent.width
                SettingsRow {
                    width: parent.width
                    title: qsTrId("connectionSettingsAutoDetect")
                    subtitle: qsTrId("connectionSettingsAutoDetectSub")
                    SettingsSwitch {
                        objectName: "autoDetectSwitch"
                        animate: page.animate
                        checked: page.ready && page.presenter.autoDetect
                        onToggled: (on) => { page.presenter.autoDetect = on }
                    }
                }
            }

            // 9 and 10. Forwarding.
            SettingsCard {
                width: parent.width
                SettingsRow {
                    width: parent.width
                    title: qsTrId("connectionSettingsUdpTitle")
                    SettingsSwitch {
                        objectName: "udpForwardingSwitch"
                        animate: page.animate
                        checked: page.ready && page.presenter.udpForwarding
                        onToggled: (on) => { page.presenter.udpForwarding = on }
                    }
                }
                SettingsRow {
                    id: targetsRow
                    objectName: "udpTargetsRow"
                    readonly property bool active: page.ready && page.presenter.udpForwarding
                    width: parent.width
                    divider: true
                    title: qsTrId("connectionSettingsUdpTargets")
                    titleColor: active ? "white" : "#7A7A7A"
                    Row {
                        spacing: 6
                        ValueText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: page.ready ? String(page.presenter.udpTargetCount) : ""
                            color: targetsRow.active ? "white" : "#7A7A7A"
                        }
                        SvgBox {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            height: 18
                            opacity: targetsRow.active ? 1 : 0.4
                            source: "qrc:/halvex/qml/Halvex/Settings/icons/chevron.svg"
                        }
                    }
                    MouseArea {
                        parent: targetsRow
                        anchors.fill: parent
                        enabled: targetsRow.active
                        cursorShape: targetsRow.active ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: page.targetsRequested()
                    }
                }
            }
            Note { text: qsTrId("connectionSettingsUdpTargetsSub") }

            // 11. Save & Apply.
            SettingsButton {
                objectName: "saveAndApply"
                width: parent.width
                text: qsTrId("connectionSettingsSaveApply")
                enabled: page.ready && page.presenter.hasChanges
                onClicked: page.presenter.save()
            }
        }
    }
}
