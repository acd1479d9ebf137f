import QtQuick
import Halvex.Sessions

// The sessions list while a transfer file it started is being built: the
// share done on the divider under the header.
SessionsMenuPage {
    width: 1000
    height: 640
    animate: false
    presenter: FakeSessionsMenu { working: true; workProgress: 0.42 }
    filters: FakeSessionFilters {}
}
