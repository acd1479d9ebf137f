import QtQuick
import Halvex.Insights

// The lap insights page over the shell, bound to its screen object
// (LapInsightsDestination), which holds the page's presenter while it is
// open, with its actions menu; the back button closes it.
LapInsightsPage {
    property QtObject screen: null

    presenter: screen ? screen.presenter : null
    menu: screen ? screen.menu : null
    sessionsScreen: screen ? screen.sessionsScreen() : null
    onBackRequested: if (screen) screen.close()
}
