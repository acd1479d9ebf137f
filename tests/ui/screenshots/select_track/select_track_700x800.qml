import QtQuick
import Halvex.Stats

// The track list on a narrow window: long names take two lines.
SelectTrackPage {
    width: 700
    height: 800
    presenter: FakeSelectTrack {}
}
