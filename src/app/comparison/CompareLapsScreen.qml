import QtQuick
import Halvex.Comparison

// The comparison page over the shell, bound to its screen object
// (ComparisonDestination), which holds the page's presenter while it is
// open; the back button closes it.
CompareLapsPage {
    property QtObject screen: null

    presenter: screen ? screen.presenter : null
    onBackRequested: if (screen) screen.close()
}
