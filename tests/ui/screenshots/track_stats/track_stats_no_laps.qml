import QtQuick
import Halvex.Stats

// A track without a session here: zeros, no headings and no tables.
TrackStatsPage {
    width: 700
    height: 800
    animate: false
    presenter: FakeTrackStats { empty: true }
}
