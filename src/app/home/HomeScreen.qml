import QtQuick
import Halvex.Dashboard

// The home shell as the main window shows it once the user's data is open:
// HomeMenu over the composition's presenters (app/shell/home_composition.h),
// the home page with a presenter of its own each time it is made, the
// settings hub, and the modal promotion the menu offers. `screen` is the
// Component the main window's start screens load.
//
// Pages of other areas plug in through the page properties below; a page
// left null shows the destination's empty page. Given a `recording`
// (RecordingDestination), the recording page has a presenter of its own
// each time it is made.
QtObject {
    id: factory

    property QtObject composition: null
    // The main window's root (its contentTop keeps the shell below the title bar).
    property Item window: null

    // The recording page's presenters (newPage(owner)); null: no recording page.
    property QtObject recording: null
    // The live dashboard (DashboardDestination: open(), pageOpen); the rail's
    // entry and the recording page's link open it.
    property QtObject dashboard: null

    property Component sessionsPage: null
    property Component recordingPage: recording ? defaultRecordingPage : null
    property Component dynoPage: null
    property Component strategiesPage: null
    property Component communitiesPage: null
    property Component statsPage: null
    property Component leaderboardsPage: null

    readonly property Component defaultRecordingPage: Component {
        Item {
            id: recordingHost
            property QtObject presenter: null
            Component.onCompleted: presenter = factory.recording ? factory.recording.newPage(recordingHost) : null
            Loader {
                anchors.fill: parent
                active: recordingHost.presenter !== null
                sourceComponent: RecordingPage {
                    presenter: recordingHost.presenter
                    dashboardAvailable: factory.dashboard !== null
                    onDashboardRequested: if (factory.dashboard) factory.dashboard.open()
                }
            }
        }
    }

    readonly property Component screen: Component {
        Item {
            id: shellRoot
            // The live dashboard (the main window's start screens hand it on;
            // the composition's until then).
            property QtObject dashboard: factory.dashboard

            HomeMenu {
                id: menu
                anchors.fill: parent
                presenter: factory.composition ? factory.composition.menu : null
                dashboard: shellRoot.dashboard
                topInset: factory.window ? factory.window.contentTop : 0
                sessionsPage: factory.sessionsPage
                recordingPage: factory.recordingPage
                dynoPage: factory.dynoPage
                strategiesPage: factory.strategiesPage
                communitiesPage: factory.communitiesPage
                statsPage: factory.statsPage
                leaderboardsPage: factory.leaderboardsPage
                homePage: Component {
                    DesktopHome {
                        id: home
                        bannerPromos: factory.composition ? factory.composition.bannerPromos : []
                        onBannerLinkRequested: (url) => factory.composition.openPromoLink(url)
                        onCommunityInviteRequested: factory.composition.openCommunityInvite()
                        // A page of its own each time: it loads afresh.
                        Component.onCompleted: presenter = factory.composition
                                               ? factory.composition.newDesktopHome(home) : null
                    }
                }
                settingsPage: Component {
                    SettingsMenu {
                        presenter: factory.composition ? factory.composition.settings : null
                    }
                }
                onReleaseNotesRequested: factory.composition.openReleaseNotes()
            }

            // The one modal promotion of this start.
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: menu.topInset
                visible: promo.promotion.id !== undefined && promo.promotion.id !== ""
                color: Qt.rgba(0, 0, 0, 0.6)
                MouseArea { anchors.fill: parent }
                ModalPromo {
                    id: promo
                    anchors.centerIn: parent
                    width: Math.max(360, parent.width / 3)
                    promotion: menu.presenter ? menu.presenter.modalPromo : ({})
                    onLinkRequested: (url) => factory.composition.openPromoLink(url)
                    onCloseRequested: menu.presenter.dismissModalPromo()
                }
            }
        }
    }
}
