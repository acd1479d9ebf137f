import QtQuick
import Halvex.Sessions

// The laps list while the workbook it started is being written: the share
// done under the header.
LapsSubMenuPage {
    width: 1280
    height: 800
    animate: false
    presenter: FakeLapsSubMenu { working: true; workProgress: 0.65 }
}
