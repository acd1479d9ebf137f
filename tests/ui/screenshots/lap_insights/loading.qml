import QtQuick
import Halvex.Insights

// The lap insights page over the whole 1024 x 768 window: the busy indicator while the lap loads.
LapInsightsPage {
    width: 1024
    height: 768
    animate: false
    presenter: FakeLapInsightsPresenter { body: "busy" }
}
