import QtQuick
import Halvex.Comparison
import Halvex.Test.Comparison
import Halvex.Widgets

// The comparison's telemetry column over two laps driven round Spa, aligned by track position: the alignment card, the five input charts of both laps with their legends (the brake and gear charts touched at sample 700, with their tooltips) and the delta card.
GradientScaffold {
    id: page
    width: 1280
    height: 2440

    ComparisonFixture {
        id: fixture
        trackDistanceAlignmentEnabled: true
    }

    ComparisonTelemetryCharts {
        x: 24
        y: 24
        width: page.width - 48
        presenter: fixture
        animate: false
    }

    Component.onCompleted: {
        fixture.ready()
        fixture.touch("brake", 700)
        fixture.touch("gear", 700)
    }
}
