import QtQuick
import Halvex.Navigation

// The form as the shell shows it (a modal): a presenter of its own from the
// screen object (AccountDestination) each time the page is made, so the
// text goes with the page.
Item {
    id: host

    property QtObject screen: null
    property bool animate: true
    property QtObject presenter: null
    property real topLeftRadius: 0
    property real topRightRadius: 0
    property real bottomLeftRadius: 0
    property real bottomRightRadius: 0

    signal routeRequested(string route)

    implicitHeight: page.implicitHeight
    Component.onCompleted: presenter = screen ? screen.newReportBug(host) : null

    FeedbackFormPage {
        id: page
        anchors.fill: parent
        topLeftRadius: host.topLeftRadius
        topRightRadius: host.topRightRadius
        bottomLeftRadius: host.bottomLeftRadius
        bottomRightRadius: host.bottomRightRadius
        presenter: host.presenter
        onCloseRequested: Navigation.closeModal(host)
    }
}
