import QtQuick
import Halvex.Insights
import Halvex.Test.Insights

// The chart cards of a Forza Motorsport lap (1,800 datagrams, mph and °F),
// the steering chart touched at sample 150: telemetry with the speed line,
// suspension travel, lateral g, steering with the dashed grip line, gear /
// rpm, tyre wear and tyre temperature; no brake temperature card.
Rectangle {
    width: 1000
    height: 2600
    color: "#1D1D1D"

    InsightsFixtures {
        id: fixtures
        Component.onCompleted: {
            show("forza", true, true)
            touch("steering", 150)
        }
    }

    LapInsightsChartList {
        id: list
        x: 20
        y: 20
        width: parent.width - 40
        animate: false
        charts: fixtures.charts
    }
}
