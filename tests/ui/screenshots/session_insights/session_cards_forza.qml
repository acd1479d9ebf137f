import QtQuick
import Halvex.Widgets
import Halvex.SessionInsights
import Halvex.Test.SessionInsights

// The card grid of the 12-lap Forza Motorsport race at Spa of driven laps
// (stopping on lap 6) in the default units (°F, miles), for a user who is
// not a beta tester: eighteen cards in two staggered columns, from sixth on
// the grid to second (a green arrow and 4), the pit time loss, the fuel as a
// share of the tank, the tyre wear with the suspension bars.
GradientScaffold {
    id: page
    width: 760
    height: 1270

    SessionCardsFixture {
        id: fixture
        Component.onCompleted: {
            show("forza", {language: Qt.uiLanguage})
            grid.layout()
        }
    }

    SessionCardGrid {
        id: grid
        x: 24
        y: 24
        width: page.width - 48
        animate: false
        presenter: fixture.presenter
    }
}
