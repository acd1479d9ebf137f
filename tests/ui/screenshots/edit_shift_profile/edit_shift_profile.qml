import QtQuick
import Halvex.ShiftProfiles

// The profile editor: a new profile as it opens (the top of the form); an
// edited one scrolled to its gears (two configured); and the value dialog
// open over the redline.
Row {
    width: 1500
    height: 760
    spacing: 30

    component FakeEditor: QtObject {
        property bool newProfile: true
        property string name: "New Profile"
        property string nameError: ""
        property int vehicle: 0
        property bool vehicleGeneral: true
        property string vehicleName: ""
        property real minRpm: 3000
        property real maxRpmLimit: 18000
        property real maxRpm: 4000
        property real redlinePosition: 90
        property real optimalShiftPosition: 85
        property int redlinePercent: 90
        property int optimalShiftPercent: 85
        property string maxRpmText: "4000 RPM"
        property string redlineRpmText: "3600 RPM"
        property string optimalShiftRpmText: "3400 RPM"
        property var gears: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10].map(g => ({ gear: g, value: 0, text: "" }))
        property bool dialogOpen: false
        property string dialogTitleKey: ""
        property int dialogGear: 0
        property string dialogText: ""
        signal changed()
        signal dialogChanged()
        signal closeRequested()
        function setVehicle(code) {}
        function setMaxRpm(rpm) {}
        function setRedlinePosition(p) {}
        function setOptimalShiftPosition(p) {}
        function setGear(g, rpm) {}
        function openDialog(target, gear) {}
        function dialogEdited(text) {}
        function closeDialog() {}
        function save() { return false }
    }

    EditShiftProfile {
        width: 480
        height: parent.height
        presenter: FakeEditor {
            name: ""
            nameError: "editShiftProfileNameValidator"
        }
    }
    EditShiftProfile {
        id: edited
        width: 480
        height: parent.height
        // Scrolled down to the gears.
        Component.onCompleted: {
            const form = findNamed(edited, "shiftProfileForm")
            if (form)
                form.contentY = 520
        }
        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findNamed(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }
        presenter: FakeEditor {
            newProfile: false
            name: "Red Bull Racing, Monza"
            vehicle: 3000000
            vehicleGeneral: false
            vehicleName: "Red Bull Racing"
            maxRpm: 12500
            redlinePosition: 96
            optimalShiftPosition: 92
            redlinePercent: 96
            optimalShiftPercent: 92
            maxRpmText: "12500 RPM"
            redlineRpmText: "12000 RPM"
            optimalShiftRpmText: "11500 RPM"
            gears: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10].map(g => ({ gear: g, value: g <= 2 ? 11000 + 200 * g : 0,
                                                               text: g <= 2 ? (11000 + 200 * g) + " RPM" : "" }))
        }
    }
    EditShiftProfile {
        width: 480
        height: parent.height
        presenter: FakeEditor {
            maxRpm: 8000
            maxRpmText: "8000 RPM"
            redlineRpmText: "7200 RPM"
            optimalShiftRpmText: "6800 RPM"
            dialogOpen: true
            dialogTitleKey: "editShiftProfileRedline"
            dialogText: "7200"
        }
    }
}
