import QtQuick
import Halvex.Sessions

// A Forza Motorsport race with a pit and an out lap, on a large window: the
// sector columns show.
LapsSubMenuPage {
    width: 1280
    height: 800
    animate: false
    presenter: FakeLapsSubMenu {}
}
