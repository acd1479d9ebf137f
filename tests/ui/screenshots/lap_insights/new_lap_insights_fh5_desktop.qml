import QtQuick
import Halvex.Insights
import Halvex.Test.Insights

// The lap insights page over the fixture lap "fh5" in the desktop arrangement
// (1440 px wide), tall enough to show every column whole.
LapInsightsPage {
    width: 1440
    height: 2900
    animate: false
    presenter: FixtureLapInsights {
        Component.onCompleted: show("fh5")
    }
}
