import QtQuick
import Halvex.Sessions

// No row: with no session at all, and with sessions outside the range.
Row {
    width: 1000
    height: 480
    spacing: 20
    SessionsMenuPage {
        width: 490
        height: parent.height
        animate: false
        presenter: FakeSessionsMenu { empty: true; count: 0 }
        filters: FakeSessionFilters {}
    }
    SessionsMenuPage {
        width: 490
        height: parent.height
        animate: false
        presenter: FakeSessionsMenu { empty: true; count: 12 }
        filters: FakeSessionFilters {}
    }
}
