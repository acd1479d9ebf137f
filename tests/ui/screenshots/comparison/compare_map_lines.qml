import QtQuick
import Halvex.Comparison
import Halvex.Test.Comparison
import Halvex.Widgets

// The track card without mini-sectors: both laps' own lines, lap 1 in blue, lap 2 in amber, over the road.
GradientScaffold {
    id: page
    width: 640
    height: 300

    ComparisonFixture {
        id: fixture
        variant: "lines"
        hoverProgress: -1
    }

    ComparisonTrackMapCard {
        x: 24
        y: 24
        width: page.width - 48
        map: fixture.trackMap
    }

    Component.onCompleted: fixture.ready()
}
