import QtQuick
import Halvex.Home

// The home shell with its home page over presenters the test gives (a real
// store of three sessions behind them), at a desktop window's size.
Item {
    id: root
    width: 1380
    height: 900

    property QtObject menuPresenter: null
    property QtObject homePresenter: null

    HomeMenu {
        anchors.fill: parent
        animate: false
        presenter: root.menuPresenter
        screens: QtObject {
            property var overShell: []
            function screen(route) { return route === "home" ? home : null }
        }
    }
    // The home composition's stand-in: the page presenter the test gives.
    QtObject {
        id: home
        property var bannerPromos: []
        function newDesktopHome(owner) { return root.homePresenter }
    }
}
