import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.SessionInsights

// The session's cards in two staggered columns (StaggeredColumns), from
// SessionCardsPresenter: its `cards` for the screen, its `sharingCards` for
// the share picture (nothing selectable). The track data card's button runs
// the presenter's copy.
Item {
    id: grid

    property QtObject presenter
    property bool sharing: false
    property bool animate: true

    implicitHeight: columns.implicitHeight

    // Lays the cards out now rather than before the next frame.
    function layout() {
        columns.layout()
    }

    StaggeredColumns {
        id: columns
        width: grid.width
        height: implicitHeight

        Repeater {
            model: grid.presenter ? (grid.sharing ? grid.presenter.sharingCards : grid.presenter.cards) : []
            SessionCard {
                values: modelData
                animate: grid.animate
                onCopyRequested: if (grid.presenter) grid.presenter.copyTrackData()
            }
        }
    }
}
