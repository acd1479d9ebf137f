import QtQuick
import Halvex.Comparison
import Halvex.Test.Comparison
import Halvex.Widgets

// The comparison's "Delta Time" card over two laps driven round Spa: lap 1
// ahead at first (red), then lap 2 (green) after its later braking; the
// bottom labels the lap time every 2.0837 s, the left "+0.5s" in the
// colour of its side; the point at 60 s hovered with its tooltip.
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
}
