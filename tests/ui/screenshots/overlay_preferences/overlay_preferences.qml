import QtQuick
import Halvex.Overlay

// The overlay preferences at the dialog's width: the reference lap with the
// last lap chosen, and the shift-light profiles' heading.
OverlayPreferencesPage {
    width: 480
    height: 520
    referenceLap: QtObject {
        property string referenceLap: "lastLap"
        function chooseReferenceLap(name) { referenceLap = name }
    }
}
