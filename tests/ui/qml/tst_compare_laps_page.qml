import QtQuick
import QtTest
import Halvex.Comparison
import Halvex.Test.Comparison

// The comparison page over the program's presenter and a fixture database:
// a lap gone by the time it is read, or laps of two games, end on their text
// with the way back, and never on a busy indicator that stays.
Item {
    id: window
    width: 1280
    height: 720

    Component {
        id: pageOf
        CompareLapsPage {
            property alias variant: fixture.variant
            readonly property bool settled: fixture.settled
            anchors.fill: parent
            animate: false
            presenter: fixture.presenter

            function open() { fixture.open() }

            CompareScreenFixture { id: fixture }
        }
    }

    Component {
        id: backSpy
        SignalSpy { signalName: "backRequested" }
    }

    TestCase {
        name: "CompareLapsPage"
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

        function test_theEndOfALoadThatCannotShowTheLaps_data() {
            return [
                { tag: "a lap gone from the database", variant: "failed", message: "compareLapsFailed",
                  text: "errorWidgetMessage" },
                { tag: "laps of two games", variant: "refused", message: "compareLapsRefused",
                  text: "compareLapsDifferentGames" },
            ]
        }

        function test_theEndOfALoadThatCannotShowTheLaps(data) {
            const page = createTemporaryObject(pageOf, window, { variant: data.variant })
            verify(page !== null)
            page.open()
            tryVerify(() => page.settled, 20000, "the load ended")
            const message = findNamed(page, data.message)
            verify(message !== null, "the page has the message")
            verify(message.visible, "the message shows")
            compare(message.text, qsTrId(data.text))
            verify(!findNamed(page, "compareLapsBusy").visible, "no busy indicator stays")
            verify(!findNamed(page, "compareLapsBody").visible, "no laps are shown")

            const spy = createTemporaryObject(backSpy, window, { target: page })
            mouseClick(message.children[1])
            compare(spy.count, 1)
        }
    }
}
