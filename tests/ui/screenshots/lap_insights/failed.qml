import QtQuick
import Halvex.Insights

// The lap insights page over the whole 1024 x 768 window: the failure text and the way back after a failed load or a deleted lap.
LapInsightsPage {
    width: 1024
    height: 768
    animate: false
    presenter: FakeLapInsightsPresenter { body: "failed" }
}
