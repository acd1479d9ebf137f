import QtQuick
import Halvex.Sessions
import "../sessions"

// The rail's tuning destination: the sessions list without the import and
// delete buttons.
SessionsMenuPage {
    width: 1000
    height: 640
    animate: false
    presenter: FakeSessionsMenu { tuning: true }
    filters: FakeSessionFilters {}
}
