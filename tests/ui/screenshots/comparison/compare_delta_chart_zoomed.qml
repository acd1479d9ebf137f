import QtQuick
import Halvex.Comparison
import Halvex.Test.Comparison
import Halvex.Widgets

// The delta card zoomed onto 20 s to 50 s of the lap, as a drag over the
// chart leaves it: the y range follows the visible points, Reset shows.
GradientScaffold {
    id: page
    width: 1280
    height: 360

    DeltaFixture {
        id: fixture
    }

    DeltaChartCard {
        id: card
        x: 24
        y: 24
        width: page.width - 48
        presenter: fixture
    }

    Component.onCompleted: fixture.zoomDelta(20, 50, 6000)
}
