import QtQuick
import Halvex.Comparison

// The lap picker as the shell shows it (a modal screen): its presenter made
// by the screen object (LapsToCompareDestination) over the laps offered
// last, released when the page goes.
LapsToComparePage {
    id: host

    property QtObject screen: null

    signal routeRequested(string route)

    Component.onCompleted: if (!presenter && screen) presenter = screen.newPicker(host)
}
