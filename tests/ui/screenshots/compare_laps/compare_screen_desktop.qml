import QtQuick
import Halvex.Comparison
import Halvex.Test.Comparison

// The comparison screen on a desktop window (1600 px: the two columns; tall
// enough for the whole cards column), over the fixture database: lap 2 of a
// Forza Motorsport race at Spa against lap 5, both stored laps read and
// decoded by the program's presenter; the lap card, the sectors and the race
// insights beside the telemetry charts.
CompareLapsPage {
    width: 1600
    height: 2200
    animate: false
    readonly property bool settled: fixture.settled
    presenter: fixture.presenter

    CompareScreenFixture {
        id: fixture
        variant: "stored"
        Component.onCompleted: open()
    }
}
