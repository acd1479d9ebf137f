import QtQuick
import Halvex.Widgets
import Halvex.SessionInsights
import Halvex.Test.SessionInsights

// The card grid of five Project Motor Racing laps of driven laps in °F and
// mph: no places gained (no arrow), no peak rpm card, the fuel in litres, the
// tread temperatures from the PMR1 records and no tyre wear card.
GradientScaffold {
    id: page
    width: 760
    height: 1160

    SessionCardsFixture {
        id: fixture
        Component.onCompleted: {
            show("pmr", {})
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
