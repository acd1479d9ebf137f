import QtQuick
import Halvex.Dashboard

// The recording page in a narrow window (shortest side 600 or less): the
// sector columns are left out and the size factor is 1.2.
RecordingPage {
    width: 900
    height: 560
    animate: false
    presenter: FakeRecordingPagePresenter {}
}
