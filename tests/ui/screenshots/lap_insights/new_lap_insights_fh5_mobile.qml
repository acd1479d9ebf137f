import QtQuick
import Halvex.Insights
import Halvex.Test.Insights

// The lap insights page over the fixture lap "fh5" in the mobile arrangement
// (430 px wide), tall enough to show every column whole.
LapInsightsPage {
    width: 430
    height: 6400
    animate: false
    presenter: FixtureLapInsights {
        Component.onCompleted: show("fh5")
    }
}
