import QtQuick
import Halvex.Comparison
import Halvex.Test.Comparison

// Two games: a Forza Motorsport lap against an F1 25 lap is refused at once,
// with the text and the way back; nothing is decoded.
CompareLapsPage {
    width: 1280
    height: 720
    animate: false
    readonly property bool settled: fixture.settled
    presenter: fixture.presenter

    CompareScreenFixture {
        id: fixture
        variant: "refused"
        Component.onCompleted: open()
    }
}
