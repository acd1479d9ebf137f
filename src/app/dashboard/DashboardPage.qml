import QtQuick
import Halvex.Theme
import Halvex.LiveViews

// The live dashboard page, for the home shell to host: an app bar (back,
// the face title with its chevrons, shift-light settings, dashboard settings,
// the record button), the face or the waiting view, and the full-page shift
// flash. A double tap anywhere toggles full-screen mode. Everything it shows
// comes from `presenter` (DashboardPresenter); the settings sheet from
// `settingsPresenter` (DashboardSettingsPresenter).
Rectangle {
    id: page
    objectName: "dashboardPage"

    property var presenter
    property var settingsPresenter: null
    property bool telemetryReceiving: false
    // The page that shows the active custom layout (none yet: an empty page).
    property Component customPage: null
    property bool animate: true

    signal backRequested()
    signal shiftLightsRequested()
    signal editLayoutRequested(string layoutId)

    color: "#1D1D1D"

    function openSettings() { sheet.open = true }

    TapHandler {
        acceptedButtons: Qt.LeftButton
        onDoubleTapped: page.presenter.toggleFullScreen()
    }

    SlidingAppBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        height: page.presenter.fullScreen ? 0 : 56
        shown: !page.presenter.fullScreen
        animate: page.animate

        Item {
            width: bar.width
            height: 56

            component RoundButton: Rectangle {
                id: button
                property string glyph
                property bool enabled_: true
                signal clicked()
                width: 36
                height: 36
                radius: 18
                color: "#333333"
                opacity: enabled_ ? 1 : 0.4
                Text {
                    anchors.centerIn: parent
                    text: button.glyph
                    color: "white"
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                }
                TapHandler { enabled: button.enabled_; onTapped: button.clicked() }
            }

            RoundButton {
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                glyph: "\u2190"
                onClicked: page.backRequested()
            }

            Row {
                anchors.centerIn: parent
                spacing: 8
                RoundButton {
                    visible: page.presenter.showChevrons
                    glyph: "\u2039"
                    onClicked: page.presenter.previousFace()
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: titleText.implicitWidth + 32
                    height: 32
                    radius: 16
                    color: "#333333"
                    Behavior on width { enabled: page.animate; NumberAnimation { duration: 300 } }
                    Text {
                        id: titleText
                        anchors.centerIn: parent
                        text: page.presenter.title
                        color: "white"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 14
                        font.weight: Font.Medium
                    }
                }
                RoundButton {
                    visible: page.presenter.showChevrons
                    glyph: "\u203A"
                    onClicked: page.presenter.nextFace()
                }
            }

            Row {
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                RoundButton {
                    objectName: "shiftLightsButton"
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: "\u2261"
                    onClicked: page.shiftLightsRequested()
                }
                RoundButton {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: "\u2699"
                    onClicked: sheet.open = true
                }
                // The record button: a ring around a red circle, a rounded
                // square while recording.
                Item {
                    id: record
                    visible: page.presenter.recordButtonVisible
                    anchors.verticalCenter: parent.verticalCenter
                    width: 35
                    height: 35
                    opacity: page.presenter.recordBusy ? 0.5 : 1
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: "transparent"
                        border.color: "white"
                        border.width: 2
                    }
                    Rectangle {
                        anchors.centerIn: parent
                        width: page.presenter.recording ? 18 : 24
                        height: width
                        radius: page.presenter.recording ? 2 : width / 2
                        color: "#F9172B"
                        Behavior on width { enabled: page.animate; NumberAnimation { duration: 1000; easing.type: Easing.InOutElastic } }
                    }
                    TapHandler {
                        enabled: !page.presenter.recordBusy
                        onTapped: page.presenter.tapRecord()
                    }
                }
            }
        }
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        DefaultFace {
            anchors.fill: parent
            visible: page.presenter.displayData && !page.presenter.customFace
            presenter: page.presenter
            fullScreen: page.presenter.fullScreen
        }
        Loader {
            anchors.fill: parent
            active: page.presenter.displayData && page.presenter.customFace && page.customPage !== null
            sourceComponent: page.customPage
        }
        WaitingForData {
            anchors.centerIn: parent
            width: parent.width
            visible: !page.presenter.displayData
            running: visible
            port: page.presenter.waitingPort
            game: page.presenter.waitingGame
            lightTheme: page.presenter.waitingWhite
            telemetryReceiving: page.telemetryReceiving
            noticeKey: page.presenter.waitingNotice
        }
    }

    BlinkDashboard {
        anchors.fill: parent
        visible: page.presenter.fullPageFlash
        fullScreen: true
        flashing: page.presenter.flashing
        atRedline: page.presenter.atRedline
    }

    DashboardSettingsSheet {
        id: sheet
        anchors.fill: parent
        presenter: page.settingsPresenter
        onEditRequested: (layoutId) => page.editLayoutRequested(layoutId)
        onStyleChanged: page.presenter.reloadStyle()
    }
}
