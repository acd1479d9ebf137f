import QtQuick

// A registered screen's page stand-in: it shows its screen object's name and
// asks for a route when its screen object says so.
Rectangle {
    property QtObject screen: null
    property bool animate: true
    signal routeRequested(string route)

    objectName: screen ? screen.pageName : "pageWithoutScreen"
    color: "grey"
}
