import QtQuick
import Halvex.Window
import Halvex.Widgets

// The recording's prompts over a start-size window: the session-type
// question (a notice waits until it closes); and a notice alone at the top,
// from its text keys.
Row {
    width: 1024 * 2
    height: 768

    component FakePresenter: QtObject {
        property bool questionOpen: true
        property var sessionTypes: [
            { type: SessionType.Race, name: "race", label: "selectSessionTypeRace" },
            { type: SessionType.Qualy, name: "qualy", label: "selectSessionTypeQualy" },
            { type: SessionType.Sprint, name: "sprint", label: "selectSessionTypeSprint" },
            { type: SessionType.Practice, name: "practice", label: "selectSessionTypePractice" },
            { type: SessionType.TimeTrial, name: "timeTrial", label: "selectSessionTypeTimeTrial" },
            { type: SessionType.AiRace, name: "aiRace", label: "selectSessionTypeAiRace" }
        ]
        property bool noticeVisible: !questionOpen
        property string noticeTitle: "recordingNoticeFh5Title"
        property string noticeMessage: "recordingNoticeFh5Message"
        function chooseSessionType(type) {}
        function dismissQuestion() {}
        function dismissNotice() {}
    }

    Item {
        width: 1024
        height: 768
        LoadingData { anchors.fill: parent; topInset: bar.height; animate: false }
        HXTitleBar { id: bar; anchors.left: parent.left; anchors.right: parent.right }
        RecordingPrompts { anchors.fill: parent; presenter: FakePresenter {} }
    }
    Item {
        width: 1024
        height: 768
        LoadingData { anchors.fill: parent; topInset: bar2.height; animate: false }
        HXTitleBar { id: bar2; anchors.left: parent.left; anchors.right: parent.right }
        RecordingPrompts {
            anchors.fill: parent
            presenter: FakePresenter {
                questionOpen: false
                noticeTitle: "recordingNoticeLmuTitle"
                noticeMessage: "recordingNoticeLmuMessage"
            }
        }
    }
}
