import QtQuick
import Halvex.Window
import Halvex.Widgets

// The recording's prompts over a start-size window: the session-type
// question with a notice above it; and a long notice alone.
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
        property bool noticeVisible: true
        property string noticeTitle: "FH5 Dashboard-Only"
        property string noticeMessage: "Recording and session features are disabled for FH5. Dashboard, overlay and UDP forward remain available."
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
                noticeTitle: "LMU Dashboard-Only"
                noticeMessage: "Recording is disabled for LMU forwarded telemetry. Use Data Sync to keep sessions on other devices."
            }
        }
    }
}
