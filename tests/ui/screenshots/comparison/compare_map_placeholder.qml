import QtQuick
import Halvex.Comparison
import Halvex.Test.Comparison
import Halvex.Widgets

// The track card of laps without a line: the placeholder.
GradientScaffold {
    id: page
    width: 640
    height: 300

    ComparisonFixture {
        id: fixture
        variant: "placeholder"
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
