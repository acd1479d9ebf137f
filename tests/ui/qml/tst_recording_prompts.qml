import QtQuick
import QtTest
import Halvex.Window
import Halvex.Widgets

// The recording's session-type question: a tap on a choice answers with that
// type, a tap beside the dialog closes it unanswered.
Item {
    id: window
    width: 1024
    height: 768

    QtObject {
        id: presenter
        property bool questionOpen: true
        property var sessionTypes: [
            { type: SessionType.Race, name: "race", label: "selectSessionTypeRace" },
            { type: SessionType.Qualy, name: "qualy", label: "selectSessionTypeQualy" }
        ]
        property bool noticeVisible: false
        property string noticeTitle: ""
        property string noticeMessage: ""
        property var chosen: []
        property int dismissed: 0
        function chooseSessionType(type) { chosen = chosen.concat([type]) }
        function dismissQuestion() { dismissed += 1 }
        function dismissNotice() {}
    }

    RecordingPrompts {
        id: prompts
        anchors.fill: parent
        presenter: presenter
    }

    TestCase {
        name: "RecordingPrompts"
        when: windowShown

        function choice(index) {
            let found = []
            const walk = (item) => {
                if (item.objectName === "sessionTypeChoice")
                    found.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(prompts)
            return found[index]
        }

        function test_aChoiceAnswersTheQuestion() {
            const qualy = choice(1)
            verify(qualy !== undefined)
            mouseClick(qualy)
            compare(presenter.chosen, [SessionType.Qualy])
            compare(presenter.dismissed, 0)
            mouseClick(prompts, 5, 5)
            compare(presenter.dismissed, 1)
        }
    }
}
