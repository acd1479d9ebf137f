import QtQuick
import Halvex.Overlay
import Halvex.ShiftProfiles

// The overlay preferences at the dialog's width: the reference lap with the
// last lap chosen, and under the shift-light profiles' heading their body
// with three profiles, the second active.
OverlayPreferencesPage {
    width: 480
    height: 760
    referenceLap: QtObject {
        property string referenceLap: "lastLap"
        function chooseReferenceLap(name) { referenceLap = name }
    }
    shiftLightsBody: Component {
        ShiftLightsBody {
            animate: false
            presenter: QtObject {
                property bool loading: false
                property bool automaticActive: false
                property string activeName: "Porsche 911 GT3 R"
                property var rows: [
                    { id: "a1", name: "Audi R8 LMS", active: false },
                    { id: "b2", name: "Porsche 911 GT3 R", active: true },
                    { id: "c3", name: "Mazda MX-5 Cup with a name that runs on past the row", active: false }
                ]
                signal editorRequested()
                function chooseAutomatic() {}
                function choose(id) {}
                function add() {}
                function edit(id) {}
                function remove(id) {}
            }
        }
    }
}
