import QtQuick
import Halvex.Stats

// The track list on a large window: flags, names and the games' icons.
SelectTrackPage {
    width: 1280
    height: 800
    presenter: FakeSelectTrack {}
}
