import QtQuick
import Halvex.Insights
import Halvex.Test.Insights

// The chart cards of a Le Mans Ultimate lap of 600 packets that carry their
// lap time and tyre temperatures (°C): the three cards always built and the
// tyre temperature card; the tyre temperature chart touched at sample 60.
Rectangle {
    width: 1000
    height: 1450
    color: "#1D1D1D"

    InsightsFixtures {
        id: fixtures
        Component.onCompleted: {
            show("lmu")
            touch("tireTemp", 60)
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
