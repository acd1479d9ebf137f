import QtQuick

// One registered screen's page as the shell hosts it: the page's file,
// loaded with the route's object as `screen`; the page's `animate` follows
// the host's, its corners follow a modal presenter's rounding, and its
// routeRequested(route) signal reaches the shell.
Loader {
    id: host

    property string route
    property string page
    property QtObject screen: null
    property bool animate: true
    // The corners a modal presenter rounds, passed on to a page that has them.
    property real topLeftRadius: 0
    property real topRightRadius: 0
    property real bottomLeftRadius: 0
    property real bottomRightRadius: 0

    signal routeRequested(string route)

    Component.onCompleted: if (page !== "") setSource(page, { screen: host.screen })
    onLoaded: {
        if ("animate" in item) {
            item.animate = Qt.binding(() => host.animate)
        }
        for (const corner of ["topLeftRadius", "topRightRadius", "bottomLeftRadius", "bottomRightRadius"]) {
            if (corner in item) {
                item[corner] = Qt.binding(() => host[corner])
            }
        }
    }

    Connections {
        target: host.item
        ignoreUnknownSignals: true
        function onRouteRequested(route) { host.routeRequested(route) }
    }
}
