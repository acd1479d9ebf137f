import QtQuick
import Halvex.Stats

// Suzuka in Forza Motorsport on a large window: the game switch, the cards
// and the first rows.
TrackStatsPage {
    width: 1280
    height: 800
    animate: false
    presenter: FakeTrackStats {}
}
