import QtQuick
import Halvex.Sessions

// The sessions list as the rail shows it: the title with the count, the
// search field with the import and delete buttons, the chips, four rows.
SessionsMenuPage {
    width: 1000
    height: 640
    animate: false
    presenter: FakeSessionsMenu {}
    filters: FakeSessionFilters {}
}
