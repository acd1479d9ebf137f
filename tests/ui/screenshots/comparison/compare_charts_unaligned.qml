import QtQuick
import Halvex.Comparison
import Halvex.Test.Comparison
import Halvex.Widgets

// The telemetry column with the alignment switched off: every chart in sample order, the shorter lap ending earlier, the mode line reading "Lap time".
GradientScaffold {
    id: page
    width: 1280
    height: 2440

    ComparisonFixture {
        id: fixture
        trackDistanceAlignmentEnabled: false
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
