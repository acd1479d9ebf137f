import QtQuick

// The home page as a rail destination: a presenter of its own from the home
// composition (its screen object) each time the page is made, so it loads
// afresh; the banner promotions and their links go through the composition.
DesktopHome {
    id: home

    property QtObject screen: null

    bannerPromos: screen ? screen.bannerPromos : []
    onBannerLinkRequested: (url) => { if (screen) screen.openPromoLink(url) }
    onCommunityInviteRequested: if (screen) screen.openCommunityInvite()
    Component.onCompleted: presenter = screen ? screen.newDesktopHome(home) : null
}
