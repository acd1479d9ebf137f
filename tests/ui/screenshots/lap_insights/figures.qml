import QtQuick
import Halvex.Insights

// The lap insights page over the whole 1024 x 768 window: the lap's figures once its load has succeeded.
LapInsightsPage {
    width: 1024
    height: 768
    animate: false
    presenter: FakeLapInsightsPresenter { body: "shown" }
}
