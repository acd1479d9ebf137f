import QtQuick
import Halvex.Widgets
import Halvex.SessionInsights
import Halvex.Test.SessionInsights

// The card grid of six F1 25 laps at Spa of driven laps in °C and km/h:
// from fourth to second, the peak and shift rpm of the laps,
// the fuel in kg a lap, the inner tyre temperatures from the car-telemetry
// packets, no pit stop (no time loss, no track data).
GradientScaffold {
    id: page
    width: 760
    height: 1225

    SessionCardsFixture {
        id: fixture
        Component.onCompleted: {
            show("f1", {celsius: true, kilometres: true})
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
