import QtQuick
import Halvex.Sessions

// The notes dialog with two lines of notes.
EditSessionNote {
    width: 560
    height: 460
    presenter: QtObject {
        property string notes: "Wet start, slicks from lap 6.\nBrake bias 54% felt right."
        signal closeRequested()
        function save(text) {}
        function clear() {}
    }
}
