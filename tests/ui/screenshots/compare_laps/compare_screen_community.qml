import QtQuick
import Halvex.Comparison
import Halvex.Test.Comparison

// The comparison with a downloaded community lap: lap 2 against another
// driver's copy of lap 5 that belongs to no session, its car (a class S car
// of another ordinal) from the shared metadata, the track lap 1's.
CompareLapsPage {
    width: 1600
    height: 2200
    animate: false
    readonly property bool settled: fixture.settled
    presenter: fixture.presenter

    CompareScreenFixture {
        id: fixture
        variant: "community"
        Component.onCompleted: open()
    }
}
