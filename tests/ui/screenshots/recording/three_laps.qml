import QtQuick
import Halvex.Dashboard

// The recording page at 1280 x 720 while a recording runs: three laps in the
// table, the fastest highlighted, and the lap-progress card.
RecordingPage {
    width: 1280
    height: 720
    animate: false
    presenter: FakeRecordingPagePresenter {}
}
