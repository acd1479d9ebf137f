import QtQuick

// The rail's "Sessions": the list in its browsing mode, with presenters of
// its own from the screen object (SessionsDestination) each time the page is
// made, released when it goes.
Item {
    id: host

    property QtObject screen: null
    property bool animate: true
    // The list's mode (SessionsDestination.newSessionsMenu's options).
    property var options: ({})
    property QtObject presenter: null
    property QtObject filters: null

    signal routeRequested(string route)

    Component.onCompleted: {
        if (!screen)
            return
        presenter = screen.newSessionsMenu(host, options)
        filters = screen.newFilters(host, options.excludePmr === true)
    }

    SessionsMenuPage {
        anchors.fill: parent
        presenter: host.presenter
        filters: host.filters
        destination: host.screen
        animate: host.animate
        onRouteRequested: (route) => host.routeRequested(route)
    }
}
