import QtQuick
import Halvex.Comparison
import Halvex.Test.Comparison
import Halvex.Widgets

// The track card of laps of an F1 25 session: both lines turned left to right together, the marker at a quarter of the lap.
GradientScaffold {
    id: page
    width: 640
    height: 300

    ComparisonFixture {
        id: fixture
        variant: "f1"
        hoverProgress: 0.25
    }

    ComparisonTrackMapCard {
        x: 24
        y: 24
        width: page.width - 48
        map: fixture.trackMap
    }

    Component.onCompleted: fixture.ready()
}
