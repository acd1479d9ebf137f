import QtQuick

// What the home shell binds to of the registered screens
// (app/screens/screen_host.h): each route's object and the screens that open
// over the shell.
QtObject {
    // route → the object its page binds to as `screen`
    property var objects: ({})
    property var overShell: [
        { route: "dashboard", titleKey: "homeMenuDashboardTitle", subtitleKey: "homeMenuDashboardSubtitle",
          icon: "dashboard", page: "qrc:/halvex/qml/Halvex/Dashboard/DashboardScreen.qml" }
    ]
    function screen(route) {
        if (route === "settings" || route === "carPicker")
            route = "home"
        return objects[route] !== undefined ? objects[route] : null
    }
}
