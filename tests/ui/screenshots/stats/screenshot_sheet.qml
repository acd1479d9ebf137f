import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Stats

// The saved screenshot's sheet: the title header, the cards and the rows, no
// track link, as wide as a 1280 × 720 window's shorter side.
Item {
    width: 720
    height: sheet.implicitHeight + 40
    GradientBox {
        anchors.fill: parent
        stops: Theme.pageGradient
    }
    StatsBody {
        id: sheet
        x: 20
        y: 20
        width: parent.width - 40
        presenter: FakeUserStats {}
        forScreenshot: true
        windowWidth: 1280
    }
}
