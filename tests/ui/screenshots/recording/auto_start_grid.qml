import QtQuick
import Halvex.Dashboard

// The recording page at 1280 x 720 while a Forza Motorsport race runs and
// nothing records: the automatic start waits for the car on the grid behind
// the line, said under the empty table; the car at the lap's start.
RecordingPage {
    width: 1280
    height: 720
    animate: false
    presenter: FakeRecordingPagePresenter {
        recording: false
        saving: false
        laps: []
        autoStartNotice: "recordTelemetryAutoStartGrid"
        progress: 0.0
        segmentColors: ["#555555", "#555555", "#555555"]
        sectorChip: "S1"
        positionText: "0.00 km"
        lengthText: "6.21 km"
    }
}
