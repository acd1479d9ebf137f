import QtQuick
import QtTest
import Halvex.Insights
import Halvex.Comparison
import Halvex.Test.Comparison

// The lap insights menu and the lap picker over their fixture database: the
// menu button opens the menu with the presenter's items in order, Escape
// and a tap beside it close it, a tap on an item closes it and runs it; the
// picker lists the race's laps once their first packets are read, the lock
// on the current lap, which a tap does not open, and a tap on another lap
// opens the comparison.
Item {
    id: window
    width: 1280
    height: 800

    LapInsightsMenuFixture {
        id: menuFixture
    }

    LapInsightsPage {
        id: page
        anchors.fill: parent
        animate: false
        menu: menuFixture.menu
    }

    LapsToCompareFixture {
        id: pickerFixture
    }

    LapsToComparePage {
        id: picker
        visible: false
        width: 560
        height: 600
        animate: false
        presenter: pickerFixture.presenter
    }

    SignalSpy {
        id: tagRequests
        target: menuFixture.menu
        signalName: "tagRequested"
    }

    TestCase {
        name: "LapInsightsMenu"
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

        function test_1_theButtonOpensTheMenuWithItsItemsInOrder() {
            const button = findNamed(page, "lapInsightsMenuButton")
            verify(button !== null)
            verify(button.visible)
            const menu = findNamed(page, "lapInsightsMenu")
            verify(!menu.visible)
            mouseClick(button)
            verify(menu.visible)
            waitForRendering(page)
            const actions = ["share", "compareCommunity", "tag", "export", "compareLap", "compareSession",
                             "delete"]
            let lastY = -1
            for (const action of actions) {
                const item = findNamed(menu, "lapInsightsMenu_" + action)
                verify(item !== null, action)
                verify(item.y > lastY, action + " in its place")
                lastY = item.y
            }
            // Escape closes it.
            keyClick(Qt.Key_Escape)
            verify(!menu.visible)
            // A tap beside it closes it.
            mouseClick(button)
            verify(menu.visible)
            mouseClick(page, 40, page.height - 40)
            verify(!menu.visible)
        }

        function test_2_anItemClosesTheMenuAndRuns() {
            const menu = findNamed(page, "lapInsightsMenu")
            mouseClick(findNamed(page, "lapInsightsMenuButton"))
            verify(menu.visible)
            mouseClick(findNamed(menu, "lapInsightsMenu_tag"))
            verify(!menu.visible)
            compare(tagRequests.count, 1)
        }

        function test_3_thePickerListsTheLapsAndOpensTheComparison() {
            picker.visible = true
            tryVerify(() => pickerFixture.settled, 30000)
            compare(pickerFixture.presenter.rows.length, 6)
            waitForRendering(picker)
            const current = findNamed(picker, "lapsToCompareRow_1")
            verify(current !== null)
            verify(current.modelData.current)
            verify(!current.modelData.tappable)
            // The pit lap and its out lap are amber, the best lap is lap 5.
            verify(Qt.colorEqual(findNamed(picker, "lapsToCompareRow_2").modelData.timeColor, "#F5A40D"))
            verify(Qt.colorEqual(findNamed(picker, "lapsToCompareRow_3").modelData.timeColor, "#F5A40D"))
            verify(findNamed(picker, "lapsToCompareRow_4").modelData.best)
            mouseClick(current)
            compare(pickerFixture.comparisonsOpened(), 0)
            mouseClick(findNamed(picker, "lapsToCompareRow_0"))
            compare(pickerFixture.comparisonsOpened(), 1)
        }
    }
}
