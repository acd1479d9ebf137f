import QtQuick
import QtTest
import QtQuick.Templates as T
import Halvex.Navigation
import Halvex.Widgets

// A 1024 × 768 window: a root navigator whose first page is a rail with its
// own navigator, as the home shell builds it.
Item {
    id: window
    width: 1024
    height: 768

    SlideNavigator {
        id: root
        anchors.fill: parent
        initialItem: Item {
            Rectangle { id: rail; width: 80; height: parent.height; color: "black" }
            SlideNavigator {
                id: destination
                x: rail.width
                width: parent.width - rail.width
                height: parent.height
                initialItem: Item {
                    Item { id: sessionsRow; width: 10; height: 10 }
                }
            }
        }
    }

    Component {
        id: page
        GradientScaffold {
            property alias closeButton: closer
            property string sessionId
            Item { id: closer; width: 10; height: 10 }
        }
    }

    TestCase {
        id: navigation
        name: "Navigation"
        when: windowShown

        property bool pushedGone: false

        function cleanup() {
            while (destination.depth > 1)
                destination.pop(null, T.StackView.Immediate)
            while (root.depth > 1)
                root.pop()
            NavigationSupport.animate = true
        }

        function test_pushInsideARailDestinationKeepsTheRail() {
            Navigation.pushWithSlide(sessionsRow, page)
            compare(destination.depth, 2)
            compare(root.depth, 1)
            tryCompare(destination.currentItem, "x", 0)
            compare(destination.currentItem.width, window.width - rail.width)
        }

        // A page made by the navigator takes its properties and goes when it
        // is closed, and with it what it started.
        function test_aPushedComponentIsMadeWithItsPropertiesAndGoesWhenClosed() {
            Navigation.pushWithSlide(sessionsRow, page, { sessionId: "65f1a2b3" })
            compare(destination.depth, 2)
            const pushed = destination.currentItem
            compare(pushed.sessionId, "65f1a2b3")
            navigation.pushedGone = false
            pushed.Component.destruction.connect(() => navigation.pushedGone = true)
            destination.pop(null, T.StackView.Immediate)
            tryCompare(navigation, "pushedGone", true, 5000, "the closed page was not destroyed")
        }

        function test_pushFromARootPageCoversTheWindow() {
            Navigation.pushWithSlide(root.currentItem, page)
            compare(root.depth, 2)
            tryCompare(root.currentItem, "x", 0)
            compare(root.currentItem.width, window.width)
        }

        function test_dialogGeometryOnAWideWindow() {
            NavigationSupport.animate = false
            Navigation.showModal(sessionsRow, page, { widthFactor: 0.5, heightFactor: 0.75 })
            const dialog = Navigation.openPresenters[0]
            verify(dialog.opened)
            fuzzyCompare(dialog.x, 76.8 + 217.6, 1e-6)
            fuzzyCompare(dialog.y, 76.8 + 76.8, 1e-6)
            fuzzyCompare(dialog.width, 435.2, 1e-6)
            fuzzyCompare(dialog.height, 460.8, 1e-6)
            dialog.close()
        }

        function test_tapOnTheBarrierCompletesTheCall() {
            let completed = false
            Navigation.showModal(sessionsRow, page, { widthFactor: 0.5 }).then(() => completed = true)
            tryVerify(() => Navigation.openPresenters.length === 1 && Navigation.openPresenters[0].opened)
            mouseClick(window, 10, 10)
            tryVerify(() => completed, 2000)
            compare(Navigation.openPresenters.length, 0)
        }

        function test_closingFromInsideCompletesTheCall() {
            let completed = false
            Navigation.showModal(sessionsRow, page).then(() => completed = true)
            tryVerify(() => Navigation.openPresenters.length === 1 && Navigation.openPresenters[0].opened)
            const shown = Navigation.openPresenters[0].contentItem.children[0]
            verify(Navigation.closeModal(shown.closeButton))
            tryVerify(() => completed, 2000)
        }
    }
}
