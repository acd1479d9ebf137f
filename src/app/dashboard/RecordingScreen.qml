import QtQuick

// The recording page as a rail destination: a presenter of its own from the
// screen object (RecordingDestination.newPage) each time the page is made,
// released when it goes. Its dashboard link asks the shell for the
// dashboard's route.
Item {
    id: host

    property QtObject screen: null
    property bool animate: true
    property QtObject presenter: null

    signal routeRequested(string route)

    Component.onCompleted: presenter = screen ? screen.newPage(host) : null

    Loader {
        anchors.fill: parent
        active: host.presenter !== null
        sourceComponent: RecordingPage {
            presenter: host.presenter
            animate: host.animate
            dashboardAvailable: true
            onDashboardRequested: host.routeRequested("dashboard")
        }
    }
}
