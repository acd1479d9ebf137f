import QtQuick
import Halvex.Insights

// The lap insights page over the shell, bound to its screen object
// (LapInsightsDestination), which holds the page's presenter while it is
// open; the back button closes it.
LapInsightsPage {
    property QtObject screen: null

    presenter: screen ? screen.presenter : null
    onBackRequested: if (screen) screen.close()
}
