import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Settings

// The account page under its top bar: one card of five rows (sign out, the
// terms of use, the privacy policy, the usage-statistics switch, the
// account's deletion). Everything is the presenter's
// (manage_account_presenter.h); this file lays out.
GradientScaffold {
    id: page

    property QtObject presenter: null
    property bool animate: true

    signal closeRequested()

    readonly property bool ready: presenter !== null
    readonly property string iconFolder: "qrc:/halvex/qml/Halvex/Account/icons/"

    extendBodyBehindAppBar: true
    implicitHeight: 60 + column.implicitHeight + 40
    appBar: SettingsTopBar {
        title: qsTrId("manageAccountTitle")
        onCloseRequested: page.closeRequested()
    }

    // A row that does one thing when clicked.
    component ActionRow: SettingsRow {
        id: actionRow
        signal activated()
        width: parent.width
        MouseArea {
            parent: actionRow
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: actionRow.activated()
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

            SettingsCard {
                width: parent.width
                ActionRow {
                    objectName: "manageAccountSignOutRow"
                    icon: page.iconFolder + "person.svg"
                    badgeColor: "#1E88E5"
                    title: qsTrId("manageAccountSignOut")
                    // The sign-in screen replaces every screen once the user is released.
                    onActivated: { page.presenter.signOut(); page.closeRequested() }
                }
                ActionRow {
                    objectName: "manageAccountTermsRow"
                    divider: true
                    icon: page.iconFolder + "document.svg"
                    badgeColor: "#8A8A8A"
                    title: qsTrId("manageAccountTermsOfUse")
                    onActivated: page.presenter.openTermsOfUse()
                }
                ActionRow {
                    objectName: "manageAccountPrivacyRow"
                    divider: true
                    icon: page.iconFolder + "shield.svg"
                    badgeColor: "#8A8A8A"
                    title: qsTrId("manageAccountPrivacyPolicy")
                    onActivated: page.presenter.openPrivacyPolicy()
                }
                SettingsRow {
                    width: parent.width
                    divider: true
                    icon: page.iconFolder + "timeline.svg"
                    badgeColor: Qt.rgba(1, 1, 1, 0.14)
                    title: qsTrId("manageAccountOptInTracking")
                    subtitle: qsTrId("manageAccountOptInTrackingSub")
                    SettingsSwitch {
                        objectName: "manageAccountTrackingSwitch"
                        animate: page.animate
                        checked: page.ready && page.presenter.optInTracking
                        onToggled: (on) => page.presenter.setOptInTracking(on)
                    }
                }
                ActionRow {
                    objectName: "manageAccountDeleteRow"
                    divider: true
                    icon: page.iconFolder + "bin.svg"
                    badgeColor: "#E53935"
                    titleColor: "#FF5252"
                    title: qsTrId("manageAccountDeleteAccount")
                    onActivated: page.presenter.openDeleteAccount()
                }
            }
        }
    }
}
