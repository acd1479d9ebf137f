import QtQuick

// The home shell as the main window shows it once the user's data is open:
// HomeMenu over the registered screens (`screens`, app/screens/screen_host.h),
// whose "home" object is the home composition (app/home/home_composition.h:
// the rail's presenter, the banner promotions, the home pages' presenters),
// and the modal promotion the menu offers. `screen` is the Component the
// main window's start screens load.
QtObject {
    id: factory

    // The registered screens' objects and pages.
    property QtObject screens: null
    // The main window's root (its contentTop keeps the shell below the title bar).
    property Item window: null
    readonly property QtObject composition: screens ? screens.screen("home") : null

    readonly property Component screen: Component {
        Item {
            id: shellRoot

            HomeMenu {
                id: menu
                anchors.fill: parent
                presenter: factory.composition ? factory.composition.menu : null
                screens: factory.screens
                topInset: factory.window ? factory.window.contentTop : 0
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
