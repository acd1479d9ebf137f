import QtQuick
import Halvex.Comparison
import Halvex.Test.Comparison
import Halvex.Widgets

// The comparison's "Delta Time" card over two laps driven round Spa, lap 2
// lifting after La Source and braking later everywhere: the first 30 s of
// the 6,000 px chart, lap 1 pulling ahead (red) after lap 2's small gain
// into La Source (green); the bottom labels the lap time every 2.0837 s,
// the left "+0.4s" in the colour of its side.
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
