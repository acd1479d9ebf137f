import QtQuick
import Halvex.Insights
import Halvex.Test.Comparison
import Halvex.Test.Insights

// The lap insights page with its actions menu open: the fixture lap "forza"
// shown, and the menu of lap 2 of the fixture database's race opened from
// the laps list, with a community service that is there, so all seven items
// show (the delete in red).
LapInsightsPage {
    id: page
    width: 1440
    height: 900
    animate: false
    presenter: FixtureLapInsights {
        Component.onCompleted: show("forza")
    }
    menu: fixture.menu

    LapInsightsMenuFixture {
        id: fixture
    }

    Component.onCompleted: page.openMenu()
}
