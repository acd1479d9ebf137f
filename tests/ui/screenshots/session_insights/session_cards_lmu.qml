import QtQuick
import Halvex.Widgets
import Halvex.SessionInsights
import Halvex.Test.SessionInsights

// The card grid of five Le Mans Ultimate laps of driven laps in °C and mph:
// from tenth to seventh, the pedal shares and the tread used from the HXLMU1
// packets, the fuel in litres a lap, no tyre temperature card (the packets
// give none to the session analysis).
GradientScaffold {
    id: page
    width: 760
    height: 1150

    SessionCardsFixture {
        id: fixture
        Component.onCompleted: {
            show("lmu", {celsius: true})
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
