import QtQuick
import Halvex.Sessions

// The positions dialog: started 12th, finished 4th, up to 50.
UpdateSessionPositions {
    width: 560
    height: 420
    presenter: QtObject {
        property real startPosition: 12
        property real finishedPosition: 4
        property real maxPosition: 50
        function save() { return true }
    }
}
