import QtQuick

// The live dashboard's page over the shell, bound to its screen object
// (DashboardDestination), which holds the page's presenters while it is
// open; the back arrow closes it. The shift-light button asks the shell for
// the shift-lights settings, which show in a sheet of the full height.
DashboardPage {
    property QtObject screen: null

    signal routeRequested(string route)

    presenter: screen ? screen.presenter : null
    settingsPresenter: screen ? screen.settingsPresenter : null
    telemetryReceiving: screen ? screen.telemetryReceiving : false
    onBackRequested: if (screen) screen.close()
    onShiftLightsRequested: routeRequested("ShiftLightsSettings")
}
