import QtQuick
import Halvex.Widgets
import Halvex.SessionInsights
import Halvex.Test.SessionInsights

// The card grid of the 12-lap Forza Motorsport race for a beta tester, in
// km/h, just after the copy: the track data card last, with the first
// lap's length, the pit entry and exit in km, the stop's 23.4 s and the
// check mark on its copy button.
GradientScaffold {
    id: page
    width: 760
    height: 1380

    SessionCardsFixture {
        id: fixture
        Component.onCompleted: {
            show("forza", {beta: true, copied: true, kilometres: true})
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
