import QtQuick
import QtTest
import Halvex.Overlay

// The overlay preferences as the shell shows them, over stand-ins of its
// screen object and of the shift-lights settings' object it hands on: the
// profiles' body sits under its heading over that object, and its add
// button and rows ask the shell for the editor.
Item {
    id: window
    width: 480
    height: 900

    QtObject {
        id: profiles
        property bool loading: false
        property bool automaticActive: false
        property string activeName: "Porsche 911 GT3 R"
        property var rows: [
            { id: "a1", name: "Audi R8 LMS", active: false },
            { id: "b2", name: "Porsche 911 GT3 R", active: true }
        ]
        property string edited: ""
        property int added: 0
        signal editorRequested()
        function chooseAutomatic() {}
        function choose(id) {}
        function add() { added += 1; editorRequested() }
        function edit(id) { edited = id; editorRequested() }
        function remove(id) {}
    }

    QtObject {
        id: shiftLightsScreen
        property var owners: []
        function newShiftLights(owner) {
            owners = owners.concat([owner])
            return profiles
        }
    }

    component FakeScreen: QtObject {
        property QtObject shiftLights: null
        function newReferenceLap(owner) { return null }
        function shiftLightsScreen() { return shiftLights }
    }

    Component {
        id: pageComponent
        OverlayPreferencesScreen {
            width: window.width
            height: window.height
            animate: false
        }
    }

    SignalSpy {
        id: routes
        signalName: "routeRequested"
    }

    TestCase {
        name: "OverlayPreferencesScreen"
        when: windowShown

        function findChild(item, name) {
            if (item.objectName === name)
                return item
            const children = item.children
            for (let i = 0; i < children.length; ++i) {
                const found = findChild(children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function makePage(shiftLights) {
            const screen = createTemporaryObject(fakeScreenComponent, window, { shiftLights: shiftLights })
            const page = createTemporaryObject(pageComponent, window, { screen: screen })
            verify(page)
            routes.clear()
            routes.target = page
            return page
        }

        property Component fakeScreenComponent: Component { FakeScreen {} }

        function init() {
            shiftLightsScreen.owners = []
            profiles.edited = ""
            profiles.added = 0
        }

        function test_theBodyListsTheProfilesOfTheShiftLightsObject() {
            const page = makePage(shiftLightsScreen)
            const slot = findChild(page, "shiftLightsBody")
            verify(slot)
            tryVerify(() => slot.item !== null)
            compare(shiftLightsScreen.owners.length, 1)
            compare(shiftLightsScreen.owners[0], slot.item)
            const row = findChild(slot.item, "shiftProfileRow_b2")
            verify(row)
            verify(row.visible)
            verify(findChild(slot.item, "automaticShiftProfileRow").visible)
        }

        function test_theAddButtonAndARowOpenTheEditor() {
            const page = makePage(shiftLightsScreen)
            const slot = findChild(page, "shiftLightsBody")
            tryVerify(() => slot.item !== null)
            waitForRendering(page)

            mouseClick(findChild(slot.item, "addShiftProfileButton"))
            compare(profiles.added, 1)
            compare(routes.count, 1)
            compare(routes.signalArguments[0][0], "EditShiftProfile")

            mouseClick(findChild(slot.item, "shiftProfileRow_a1"))
            compare(profiles.edited, "a1")
            compare(routes.count, 2)
            compare(routes.signalArguments[1][0], "EditShiftProfile")
        }

        function test_withoutTheShiftLightsObjectOnlyTheHeadingShows() {
            const page = makePage(null)
            const slot = findChild(page, "shiftLightsBody")
            verify(slot)
            verify(!slot.active)
            compare(slot.item, null)
        }
    }
}
