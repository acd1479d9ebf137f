import QtQuick
import Halvex.Dashboard

// The recording page at 1280 x 720 while Project Motor Racing's telemetry
// arrives with the game paused: the waiting view with the game's port and
// the live dot, and under its hint what holds the automatic start back.
RecordingPage {
    width: 1280
    height: 720
    animate: false
    presenter: FakeRecordingPagePresenter {
        displayData: false
        raceOn: false
        recording: false
        saving: false
        laps: []
        progressShown: false
        waitingGame: 3
        waitingPort: 7576
        sessionGame: 3
        waitingNotice: "recordTelemetryAutoStartPaused"
        autoStartNotice: "recordTelemetryAutoStartPaused"
    }
}
