import QtQuick
import Halvex.Insights
import Halvex.Test.Insights

// The chart cards of an F1 25 lap round Spa (1,200 car-telemetry and 300
// motion packets, km/h and °C), the telemetry chart touched at sample 120:
// telemetry, lateral g, steering without grip, gear / rpm, tyre temperature
// and brake temperature; no suspension or wear card (the lap has none).
Rectangle {
    width: 1000
    height: 2260
    color: "#1D1D1D"

    InsightsFixtures {
        id: fixtures
        Component.onCompleted: {
            show("f1")
            touch("telemetry", 120)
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
