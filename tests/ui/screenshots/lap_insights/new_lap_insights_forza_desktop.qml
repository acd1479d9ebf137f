import QtQuick
import Halvex.Insights
import Halvex.Test.Insights

// The lap insights page over the fixture lap "forza" in the desktop arrangement
// (1440 px wide), tall enough to show every column whole.
LapInsightsPage {
    width: 1440
    height: 2900
    animate: false
    presenter: FixtureLapInsights {
        Component.onCompleted: show("forza")
    }
}
