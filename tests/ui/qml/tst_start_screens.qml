import QtQuick
import QtTest
import Halvex.Window

// The main window's root over a screen flow at the home shell: the keys the
// user types reach the home shell through both loaders (the root's and the
// start screens'), so its Escape is heard.
Item {
    id: window
    width: 1024
    height: 768

    QtObject {
        id: flow
        property string page: "home"
        property bool saving: false
        property var onboarding: null
        property var updateRequired: null
    }

    Component {
        id: homeWithKeys
        Item {
            objectName: "homeWithKeys"
            focus: true
            property int escapes: 0
            Keys.onEscapePressed: escapes += 1
        }
    }

    MainRoot {
        id: root
        anchors.fill: parent
        showWindowsChrome: false
        screenFlow: flow
        homeScreen: homeWithKeys
    }

    TestCase {
        name: "StartScreens"
        when: windowShown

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

        function test_theHomeShellHasTheKeyboard() {
            const home = findNamed(root, "homeWithKeys")
            verify(home !== null, "the home shell is shown")
            tryVerify(() => home.activeFocus, 5000, "the home shell has the keyboard")
            keyClick(Qt.Key_Escape)
            compare(home.escapes, 1)
        }
    }
}
