import QtQuick

// What the input binding settings page binds to of its presenter
// (app/input_bindings/input_binding_settings_presenter.h), at fixed values:
// the default bindings with Ctrl + Shift + S for the start of a recording
// and a wheel button for the overlay, the wheel's menu row capturing.
QtObject {
    id: fake

    property bool hotkeysEnabled: true
    property bool capturing: capturingAction >= 0
    property int capturingAction: 1
    property int capturingType: 2
    property QtObject keyCapture: null
    property var question: ({})

    readonly property var actionKeys: ["ToggleOverlay", "NavigateMenus", "IncreaseTotalLaps", "DecreaseTotalLaps",
                                       "SelectCurrentTire", "StartRecording", "PauseRecording"]
    readonly property var typeKeys: ["inputTypeKeyboard", "inputTypeGamepad", "inputTypeWheel"]
    // Per input type, the assignment of each action ("" for none).
    property var assignments: [
        ["Ctrl + Shift + R", "", "Arrow Up", "Arrow Down", "Arrow Right", "Ctrl + Shift + S", ""],
        ["", "RIGHT_THUMB", "DPAD_UP", "DPAD_DOWN", "DPAD_RIGHT", "", ""],
        ["Wheel: WHEEL_X_BUTTON", "", "", "", "", "", ""]
    ]
    readonly property var sections: {
        const list = []
        for (let t = 0; t < 3; ++t) {
            const rows = []
            for (let a = 0; a < 7; ++a) {
                rows.push({ action: a, inputType: t,
                            titleKey: "overlayAction" + actionKeys[a],
                            descriptionKey: "overlayActionDesc" + actionKeys[a],
                            assigned: assignments[t][a] !== "",
                            assignment: assignments[t][a],
                            capturing: capturingAction === a && capturingType === t })
            }
            list.push({ inputType: t, titleKey: typeKeys[t], rows: rows })
        }
        return list
    }

    function setHotkeysEnabled(on) {}
    function edit(action, inputType) {}
    function askDelete(action, inputType) {}
    function askReset() {}
    function confirmQuestion() {}
    function dismissQuestion() {}
}
