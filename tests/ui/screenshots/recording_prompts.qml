import QtQuick
import Halvex.Window
import Halvex.Widgets

// The recording's prompts over a start-size window: the session-type
// question (a notice waits until it closes); a notice alone at the top, from
// its text keys; and the notice of a recording that stored no lap, its
// senders filled in.
Row {
    width: 1024 * 3
    height: 768
    // Panels side by side, each at its own size: the all-languages runs keep
    // the case's size.
    readonly property bool panels: true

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
        property var params: ({})
        function filledMessage(text) {
            var filled = text
            for (var name in params)
                filled = filled.replace("@" + name, params[name])
            return filled
        }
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
    Item {
        width: 1024
        height: 768
        LoadingData { anchors.fill: parent; topInset: bar3.height; animate: false }
        HXTitleBar { id: bar3; anchors.left: parent.left; anchors.right: parent.right }
        RecordingPrompts {
            anchors.fill: parent
            presenter: FakePresenter {
                questionOpen: false
                noticeTitle: "recordingNothingTitle"
                noticeMessage: "recordingNothingOtherSender"
                params: ({ heardFrom: "192.168.1.21:5300", takenFrom: "192.168.1.20:5300" })
            }
        }
    }
}
