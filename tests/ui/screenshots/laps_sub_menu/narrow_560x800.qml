import QtQuick
import Halvex.Sessions

// The same session on a narrow window: no sector columns.
LapsSubMenuPage {
    width: 560
    height: 800
    animate: false
    presenter: FakeLapsSubMenu { shortestSide: 560 }
}
