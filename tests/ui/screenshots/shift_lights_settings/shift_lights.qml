import QtQuick
import Halvex.ShiftProfiles

// The shift-lights settings: three profiles with the second active (a long
// name cut at the end); two profiles with Automatic checked and the
// pull-down open; and the body while its first read is pending.
Row {
    width: 1500
    height: 620
    spacing: 30

    component FakeBody: QtObject {
        property bool loading: false
        property bool automaticActive: true
        property string activeName: ""
        property var rows: []
        signal changed()
        signal editorRequested()
        function chooseAutomatic() {}
        function choose(id) {}
        function add() {}
        function edit(id) {}
        function remove(id) {}
    }

    ShiftLightsSettings {
        width: 480
        height: parent.height
        animate: false
        presenter: FakeBody {
            automaticActive: false
            activeName: "GT3 Monza (dry, long stint)"
            rows: [
                { id: "a1", name: "Audi R8 LMS", active: false },
                { id: "b2", name: "GT3 Monza (dry, long stint)", active: true },
                { id: "c3", name: "Mazda MX-5 Cup with a name that runs on past the row", active: false }
            ]
        }
    }
    ShiftLightsSettings {
        id: withMenu
        width: 480
        height: parent.height
        animate: false
        presenter: FakeBody {
            rows: [
                { id: "a1", name: "Audi R8 LMS", active: false },
                { id: "b2", name: "Porsche 911 GT3 R", active: false }
            ]
        }
        Component.onCompleted: {
            const menu = findChild(withMenu, "activeShiftProfileMenu")
            if (menu)
                menu.visible = true
        }
        function findChild(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findChild(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }
    }
    ShiftLightsSettings {
        width: 480
        height: parent.height
        animate: false
        presenter: FakeBody { loading: true }
    }
}
