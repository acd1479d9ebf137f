import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.SessionInsights

// The session's shared picture: on the page's gradient with a 20 px margin,
// the header without the imported chip and the card grid in plain text; no
// charts and no laps table. Its height is its content's.
Item {
    id: sheet

    // The page's objects (SessionInsightsPage).
    property QtObject presenter

    height: sheetColumn.implicitHeight + 40

    // Lays the cards out now rather than before the next frame.
    function layout() {
        sheetGrid.layout()
    }

    GradientBox {
        anchors.fill: parent
        stops: Theme.pageGradient
    }
    Column {
        id: sheetColumn
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 16
        SessionInsightsHeader {
            width: parent.width
            presenter: sheet.presenter
            selectable: false
            showImported: false
        }
        SessionCardGrid {
            id: sheetGrid
            width: parent.width
            presenter: sheet.presenter ? sheet.presenter.cards : null
            sharing: true
            animate: false
        }
    }
}
