import QtQuick

// One registered screen's page as the shell hosts it: the page's file,
// loaded with the route's object as `screen`; the page's `animate` follows
// the host's, and its routeRequested(route) signal reaches the shell.
Loader {
    id: host

    property string route
    property string page
    property QtObject screen: null
    property bool animate: true

    signal routeRequested(string route)

    Component.onCompleted: if (page !== "") setSource(page, { screen: host.screen })
    onLoaded: {
        if ("animate" in item) {
            item.animate = Qt.binding(() => host.animate)
        }
    }

    Connections {
        target: host.item
        ignoreUnknownSignals: true
        function onRouteRequested(route) { host.routeRequested(route) }
    }
}
