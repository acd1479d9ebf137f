import QtQuick
import Halvex.Stats

// Suzuka in Forza Motorsport on a narrow window.
TrackStatsPage {
    width: 700
    height: 800
    animate: false
    presenter: FakeTrackStats {}
}
