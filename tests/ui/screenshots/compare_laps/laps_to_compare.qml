import QtQuick
import Halvex.Comparison
import Halvex.Test.Comparison

// The lap picker at its modal size over the fixture database's six laps,
// lap 2 the current one (the lock): lap 3 a pit lap and lap 4 its out lap
// (amber, found once the first packets were read), lap 5 the best (purple),
// each row's difference to the row above in its colour.
LapsToComparePage {
    width: 560
    height: 600
    animate: false
    readonly property bool settled: fixture.settled
    presenter: fixture.presenter

    LapsToCompareFixture {
        id: fixture
    }
}
