import QtQuick
import QtTest
import Halvex.Navigation
import Halvex.Widgets

// The window's snackbar over an open modal page, as the undo offer of a
// deletion made inside one shows: drawn above the dialog and its barrier,
// its action taken by a tap that leaves the dialog open.
Item {
    id: window
    width: 1024
    height: 768

    QtObject {
        id: host
        property bool showing: true
        property string title: "UDP target deleted"
        property string message: ""
        property string actionText: "Undo changes"
        property bool atTop: false
        property int maxWidth: 420
        property string tone: "plain"
        property string icon: ""
        property int actions: 0
        signal closeTopmostModalRequested()
        function triggerAction() { actions += 1 }
    }

    Component {
        id: page
        GradientScaffold {}
    }

    SnackbarLayer {
        id: layer
        anchors.fill: parent
        host: host
    }

    TestCase {
        name: "SnackbarLayer"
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

        function test_theSnackbarsActionIsTakenOverAnOpenModal() {
            NavigationSupport.animate = false
            Navigation.showModal(window, page, { widthFactor: 0.5 })
            compare(Navigation.openPresenters.length, 1)
            const action = findNamed(window.Window.contentItem, "snackbarAction")
            verify(action !== null)
            verify(action.visible)
            mouseClick(action)
            compare(host.actions, 1)
            compare(Navigation.openPresenters.length, 1, "the dialog stays open")
            Navigation.closeTopmost()
            tryCompare(Navigation.openPresenters, "length", 0)
            NavigationSupport.animate = true
        }
    }
}
