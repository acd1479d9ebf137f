import QtQuick
import Halvex.Sessions

// Selection mode: the check boxes, two ticked, the delete-selected button
// and a beta tester's debug button.
SessionsMenuPage {
    width: 1000
    height: 640
    animate: false
    presenter: FakeSessionsMenu { selectionMode: true; selected: [0, 2] }
    filters: FakeSessionFilters {}
}
