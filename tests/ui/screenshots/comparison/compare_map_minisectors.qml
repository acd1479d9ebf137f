import QtQuick
import Halvex.Comparison
import Halvex.Test.Comparison
import Halvex.Widgets

// The comparison's track card over two laps driven round Spa: each mini-sector in the colour of the lap that was faster through it (lap 2 braking later into the corners, lifting before the Bus Stop), the marker at 62 % of the lap.
GradientScaffold {
    id: page
    width: 640
    height: 300

    ComparisonFixture {
        id: fixture
        variant: "forza"
        hoverProgress: 0.62
    }

    ComparisonTrackMapCard {
        x: 24
        y: 24
        width: page.width - 48
        map: fixture.trackMap
    }

    Component.onCompleted: fixture.ready()
}
