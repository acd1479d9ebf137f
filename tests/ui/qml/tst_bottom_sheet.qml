import QtQuick
import QtTest
import Halvex.Navigation
import Halvex.Widgets

// A window whose shorter side is 599: modals are bottom sheets.
Item {
    id: window
    width: 1200
    height: 599

    SlideNavigator {
        id: navigator
        anchors.fill: parent
        initialItem: Item { Item { id: context; width: 10; height: 10 } }
    }

    Component {
        id: picker
        GradientScaffold { implicitHeight: 240 }
    }

    TestCase {
        name: "BottomSheet"
        when: windowShown

        function test_sheetFollowsThePageAndIgnoresTheFactors() {
            NavigationSupport.animate = false
            let completed = false
            Navigation.showModal(context, picker, { widthFactor: 0.5, heightFactor: 0.75 }).then(() => completed = true)
            const sheet = Navigation.openPresenters[0]
            verify(sheet.opened)
            compare(sheet.width, window.width)
            compare(sheet.height, 240)
            compare(sheet.y, window.height - 240)
            const shown = sheet.contentItem.children[sheet.contentItem.children.length - 1]
            compare(shown.topLeftRadius, 30)
            compare(shown.bottomLeftRadius, 0)

            mouseClick(window, 10, 10)
            tryVerify(() => completed, 2000)
            NavigationSupport.animate = true
        }
    }
}
