import QtQuick
import Halvex.Comparison
import Halvex.Test.Comparison

// A lap gone from the database by the time the comparison reads it: the
// failure text with the way back, never a busy indicator that stays.
CompareLapsPage {
    width: 1280
    height: 720
    animate: false
    readonly property bool settled: fixture.settled
    presenter: fixture.presenter

    CompareScreenFixture {
        id: fixture
        variant: "failed"
        Component.onCompleted: open()
    }
}
