import QtQuick

// The live dashboard's page over the shell, bound to its screen object
// (DashboardDestination), which holds the page's presenters while it is
// open; the back arrow closes it.
DashboardPage {
    property QtObject screen: null

    presenter: screen ? screen.presenter : null
    settingsPresenter: screen ? screen.settingsPresenter : null
    telemetryReceiving: screen ? screen.telemetryReceiving : false
    onBackRequested: if (screen) screen.close()
}
