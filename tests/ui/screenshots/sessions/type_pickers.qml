import QtQuick
import Halvex.Sessions
import Halvex.Widgets

// The lap-type picker (nine rows) beside the session-type picker (six), at
// a dialog's width, with the program's row tables.
Row {
    width: 1000
    height: 700
    spacing: 40
    SelectLapType {
        width: 480
        height: parent.height
        presenter: QtObject {
            property var rows: TypeChoices.lapTypes
            signal closeRequested()
            function choose(row) {}
            function close() {}
        }
    }
    SelectSessionType {
        width: 480
        height: 480
        presenter: QtObject {
            property string titleKey: "selectSessionTypeTitleEditing"
            property var rows: TypeChoices.sessionTypes
            signal closeRequested()
            function choose(row) {}
            function close() {}
        }
    }
}
